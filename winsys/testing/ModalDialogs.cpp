/*
 * Reaches the open dialog through Qt's active modal widget and answers it with the dialog's own
 * calls. Nothing is kept between calls, so each one works on whichever dialog is innermost at that
 * moment.
 */
#include <winsys/ModalDialogs.h>

#include "core/WindowText.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace winsys::test {

namespace {

template <typename Dialog>
Dialog* openModal()
{
    // Null also when the innermost modal widget is of another type, such as a message box over the
    // chooser.
    return qobject_cast<Dialog*>(QApplication::activeModalWidget());
}

}

bool answerFileChooser(const std::string& path)
{
    auto* chooser = openModal<QFileDialog>();
    if (!chooser)
        return false;
    chooser->selectFile(QFile::decodeName(path.c_str()));
    // As Enter does: the chooser checks the name before it closes.
    static_cast<QDialog*>(chooser)->accept();
    // True even if the chooser refused the name and stays open.
    return true;
}

bool cancelFileChooser()
{
    auto* chooser = openModal<QFileDialog>();
    if (!chooser)
        return false;
    chooser->reject();
    return true;
}

bool messageBoxIsOpen()
{
    return openModal<QMessageBox>() != nullptr;
}

std::string messageBoxText()
{
    const auto* box = openModal<QMessageBox>();
    return box ? toBytes(box->text()) : std::string();
}

bool closeMessageBox()
{
    auto* box = openModal<QMessageBox>();
    if (!box)
        return false;
    if (QPushButton* button = box->defaultButton())
        button->click();
    else
        box->done(0);
    return true;
}

}
