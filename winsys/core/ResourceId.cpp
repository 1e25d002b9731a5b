/*
 * Uses the address of a static byte as the instance handle, non-null and the same on each call,
 * and as the resource handle too.
 */
#include <winsys/ResourceId.h>

HINSTANCE AfxGetInstanceHandle()
{
    static char module;
    return reinterpret_cast<HINSTANCE>(&module);
}

HINSTANCE AfxGetResourceHandle()
{
    return AfxGetInstanceHandle();
}
