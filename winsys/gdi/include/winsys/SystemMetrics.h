#pragma once

// Indices for GetSystemMetrics.
constexpr int SM_CXICON = 0;
constexpr int SM_CYICON = 1;
constexpr int SM_CXSMICON = 2;
constexpr int SM_CYSMICON = 3;

// Returns the metric in pixels (32 for the standard icon, 16 for the small
// one), or 0 for an index the layer does not know.
int GetSystemMetrics(int index);
