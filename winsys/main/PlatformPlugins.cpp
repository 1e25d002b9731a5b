/*
 * Collects the names of the platform plugins available to Qt, both those linked in and those in
 * its plugin folders. Only their metadata is read, so no plugin is started, and the set merges
 * names found twice.
 */
#include "PlatformPlugins.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QStringList>

#include <cstdlib>

namespace winsys {

namespace {

const QString kPlatformInterface = QStringLiteral("org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface");

void addKeys(const QJsonObject& metaData, std::set<std::string>& names)
{
    // Compared by prefix because the interface id ends in a version. Missing metadata gives an
    // empty string and is skipped here.
    if (!metaData.value(QStringLiteral("IID")).toString().startsWith(kPlatformInterface))
        return;
    // One plugin may serve several names; lower case matches the names platformList produces.
    for (const QJsonValue key : metaData.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Keys")).toArray())
        names.insert(key.toString().toLower().toStdString());
}

// The folders Qt searches for platform plugins: the one that QT_QPA_PLATFORM_PLUGIN_PATH
// names, and the platforms folder under each plugin folder of QT_PLUGIN_PATH and of Qt's own.
QStringList pluginFolders()
{
    QStringList folders;
    // Used as it stands, without the platforms subfolder that the roots below get.
    if (const char* direct = std::getenv("QT_QPA_PLATFORM_PLUGIN_PATH"); direct && *direct)
        folders << QString::fromLocal8Bit(direct);
    QStringList roots;
    if (const char* paths = std::getenv("QT_PLUGIN_PATH"))
        roots = QString::fromLocal8Bit(paths).split(QDir::listSeparator(), Qt::SkipEmptyParts);
    roots << QLibraryInfo::path(QLibraryInfo::PluginsPath);
    for (const QString& root : roots)
        folders << root + QStringLiteral("/platforms");
    return folders;
}

}

std::set<std::string> installedPlatforms()
{
    std::set<std::string> names;
    for (const QStaticPlugin& plugin : QPluginLoader::staticPlugins())
        addKeys(plugin.metaData(), names);
    for (const QString& folder : pluginFolders()) {
        const QDir dir(folder);
        // A folder that does not exist lists no files, and a file that is no plugin adds no names.
        for (const QString& file : dir.entryList(QDir::Files))
            addKeys(QPluginLoader(dir.absoluteFilePath(file)).metaData(), names);
    }
    return names;
}

}
