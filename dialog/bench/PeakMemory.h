#pragma once

// The memory the process holds, and the most it has held from a chosen
// moment on: the system's resident size (VmRSS) and its high-water mark
// (VmHWM), which a write to /proc/self/clear_refs brings back down to what
// the process holds now. In megabytes; 0 where the system does not tell.

double residentMegabytes();

// Starts a new high-water mark at the memory held now.
void forgetPeakMemory();

// The high-water mark since the last forgetPeakMemory.
double peakMemoryMegabytes();
