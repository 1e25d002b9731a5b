/*
 * Shows the wait cursor while the object lives, pushing and popping Qt's override cursor stack.
 */
#include <winsys/CWaitCursor.h>

#include <QApplication>

CWaitCursor::CWaitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

CWaitCursor::~CWaitCursor()
{
    QApplication::restoreOverrideCursor();
}

void CWaitCursor::Restore()
{
    QApplication::changeOverrideCursor(Qt::WaitCursor);
}
