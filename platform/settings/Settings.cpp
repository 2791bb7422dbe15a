/*
 * Looks a key up in three layers: in-process overrides, then the environment, then the values of
 * the INI file. The file is read once, in the constructor, so later edits to it are not seen,
 * while the environment is asked at each lookup that no override settles. Keys are lowercased when
 * stored and when looked up, so their case does not matter.
 */
#include "Settings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace zeb {

Settings& Settings::instance() {
    // Built on the first call, so ZEB_SETTINGS has to be in the environment before that.
    static Settings settings(defaultFilePath());
    return settings;
}

QString Settings::defaultFilePath() {
    const QString fromEnvironment = qEnvironmentVariable("ZEB_SETTINGS");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (configHome.isEmpty())
        configHome = QDir::homePath() + QStringLiteral("/.config");
    return configHome + QStringLiteral("/zeb/zeb.ini");
}

Settings::Settings(QString filePath)
    : filePath_(std::move(filePath)) {
    // Without a file the table stays empty, and lookups rest on overrides, environment and
    // fallbacks.
    if (filePath_.isEmpty() || !QFile::exists(filePath_))
        return;
    QSettings file(filePath_, QSettings::IniFormat);
    for (const QString& key : file.allKeys())
        fileValues_.insert(key.toLower(), file.value(key).toString());
}

// net/read_timeout_ms becomes ZEB_NET_READ_TIMEOUT_MS.
QString Settings::environmentName(const QString& key) {
    QString name = QStringLiteral("ZEB_") + key.toUpper();
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    return name;
}

bool Settings::isSecret(const QString& key) {
    const QString lower = key.toLower();
    return lower.endsWith(QStringLiteral("password")) || lower.endsWith(QStringLiteral("token"));
}

QString Settings::value(const QString& key, const QString& fallback) const {
    const QString normalised = key.toLower();
    if (auto it = overrides_.constFind(normalised); it != overrides_.constEnd())
        return *it;
    const QByteArray environment = qgetenv(environmentName(key).toLatin1().constData());
    // Tests for null, not for empty: a variable set to an empty text still hides the file's value.
    if (!environment.isNull())
        return QString::fromUtf8(environment);
    return fileValues_.value(normalised, fallback);
}

int Settings::intValue(const QString& key, int fallback) const {
    bool ok = false;
    // An absent key reads as an empty text, which fails to convert just as "5s" does; both give
    // the fallback.
    const int parsed = value(key).toInt(&ok);
    return ok ? parsed : fallback;
}

bool Settings::contains(const QString& key) const {
    const QString normalised = key.toLower();
    return overrides_.contains(normalised) ||
           qEnvironmentVariableIsSet(environmentName(key).toLatin1().constData()) ||
           fileValues_.contains(normalised);
}

void Settings::set(const QString& key, const QString& value) {
    overrides_.insert(key.toLower(), value);
}

void Settings::unset(const QString& key) {
    overrides_.remove(key.toLower());
}

} // namespace zeb
