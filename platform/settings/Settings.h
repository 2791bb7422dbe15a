#pragma once

#include <QHash>
#include <QString>

namespace zeb {

// One settings file for the whole system (INI form, "section/key"), each key
// overridable from the environment as ZEB_SECTION_KEY. Secrets (keys whose
// name ends in "password" or "token") are readable but never listed or logged.
class Settings {
public:
    // The process-wide settings: the file named by ZEB_SETTINGS, else
    // $XDG_CONFIG_HOME/zeb/zeb.ini (or ~/.config/zeb/zeb.ini).
    static Settings& instance();

    explicit Settings(QString filePath);

    QString value(const QString& key, const QString& fallback = {}) const;
    int intValue(const QString& key, int fallback) const;
    bool contains(const QString& key) const;

    // An in-process override that wins over file and environment
    // (the host's login, the scenario driver's options, tests).
    void set(const QString& key, const QString& value);
    void unset(const QString& key);

    QString filePath() const { return filePath_; }

    static QString environmentName(const QString& key);
    static bool isSecret(const QString& key);
    static QString defaultFilePath();

private:
    QString filePath_;
    QHash<QString, QString> fileValues_;
    QHash<QString, QString> overrides_;
};

} // namespace zeb
