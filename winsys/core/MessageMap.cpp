/*
 * Finds the CDC object for a message whose WPARAM carries a device context handle.
 */
#include <winsys/CDC.h>
#include <winsys/MessageMap.h>

namespace winsys {

CDC* dcOfMessage(WPARAM wParam)
{
    return CDC::FromHandle(reinterpret_cast<HDC>(wParam));
}

}
