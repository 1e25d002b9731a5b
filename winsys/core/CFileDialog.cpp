/*
 * Shows Qt's file chooser behind the CFileDialog interface. The constructor only stores its
 * arguments; DoModal builds a chooser from them, runs it and stores the chosen path. The parent is
 * kept as a bare pointer, so it must still be valid when DoModal runs.
 */
#include <winsys/CFileDialog.h>

#include "Window.h"
#include "WindowText.h"

#include <winsys/CWnd.h>

#include <QFile>
#include <QFileDialog>
#include <QStringList>

IMPLEMENT_DYNAMIC(CFileDialog, CObject)

namespace {

// "Name|patterns|Name|patterns||" as Qt's "Name (patterns)" filters, the
// patterns separated by blanks instead of semicolons.
QStringList nameFilters(const std::string& filter)
{
    // "Text|*.txt;*.log|All (*.*)|*.*||" gives "Text (*.txt *.log)" and "All (*.*)"; the empty
    // part after the last pair ends the loop. An empty filter splits into a single part, which
    // makes no pair and so no filter.
    QStringList parts = winsys::fromBytes(filter).split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty())
            break;
        QString name = parts[i];
        const QString patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
        // A name that already has a parenthesis is used as it stands, and its pattern half is
        // ignored.
        if (!name.contains(QLatin1Char('(')))
            name += QStringLiteral(" (") + patterns + QLatin1Char(')');
        filters << name;
    }
    return filters;
}

}

CFileDialog::CFileDialog(BOOL openFileDialog, LPCTSTR defaultExtension, LPCTSTR fileName, DWORD flags,
                         LPCTSTR filter, CWnd* parent)
    : m_open(openFileDialog != FALSE)
    , m_defaultExtension(defaultExtension ? defaultExtension : "")
    , m_fileName(fileName ? fileName : "")
    , m_flags(flags)
    , m_filter(filter ? filter : "")
    , m_parent(parent)
{
}

INT_PTR CFileDialog::DoModal()
{
    QFileDialog chooser(winsys::ownerWidget(m_parent));
    chooser.setWindowTitle(m_open ? QStringLiteral("Open") : QStringLiteral("Save As"));
    chooser.setAcceptMode(m_open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    chooser.setFileMode(m_open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Qt asks before overwriting unless told not to, so the absence of the flag has to be passed
    // on.
    if (!(m_flags & OFN_OVERWRITEPROMPT))
        chooser.setOption(QFileDialog::DontConfirmOverwrite);
    if (const QStringList filters = nameFilters(m_filter.str()); !filters.isEmpty())
        chooser.setNameFilters(filters);
    if (!m_defaultExtension.IsEmpty())
        chooser.setDefaultSuffix(winsys::fromBytes(m_defaultExtension.str()));
    if (!m_fileName.IsEmpty())
        chooser.selectFile(QFile::decodeName(m_fileName.str().c_str()));
    // On cancel m_pathName keeps its earlier value, so it is meaningful only after IDOK.
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return IDCANCEL;
    m_pathName = QFile::encodeName(chooser.selectedFiles().front()).toStdString().c_str();
    return IDOK;
}
