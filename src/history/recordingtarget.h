#pragma once

#include <QCoreApplication>
#include <QString>
#include <QUrl>
#include <QVector>

// Where a recording is written to, or read from: an SQLite file or a PostgreSQL database.
struct RecordingTarget {
    Q_DECLARE_TR_FUNCTIONS(RecordingTarget)
public:
    enum class Kind { None, File, Server };
    Kind kind = Kind::None;
    QString file; // of File
    QUrl server;  // of Server: postgresql://user:password@host:port/database?sslmode=require

    // Reads "sqlite:FILE", "postgresql://..." (or "postgres://..."), or the path of a file. Where that fails,
    // the kind is None and *error tells why, in the words of the user.
    static RecordingTarget fromText(const QString &text, QString *error);
    // For reading: as fromText() takes it, without the password.
    QString text() const;

    // The kinds for which there is a driver of Qt SQL.
    static QVector<Kind> available();
};
