#pragma once

// The processors this process may run on, as its affinity mask has them
// (taskset, a container's processor set), at least 1.
unsigned availableProcessors();
