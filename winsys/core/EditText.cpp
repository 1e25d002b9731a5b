#include "EditText.h"

#include "Window.h"
#include "WindowText.h"

#include "textview/ByteTextView.h"

#include <new>

namespace winsys {

bool setEditText(Window& window, std::string text, bool undoable)
{
    if (!window.isChild() || window.kind != WindowKind::Edit)
        return setWindowText(window, text.c_str());
    auto* view = static_cast<ByteTextView*>(window.widget);
    try {
        // The view takes its argument by value, so the move hands it the memory.
        if (undoable)
            view->replaceText(std::move(text));
        else
            view->setText(std::move(text));
    } catch (const std::bad_alloc&) {
        view->setText({});
        return false;
    }
    return true;
}

}
