#include "history/recordingtarget.h"

#include <QSqlDatabase>
#include <QUrlQuery>

namespace {

const QLatin1String fileScheme("sqlite:");

bool isServer(const QString &text)
{
    return text.startsWith(QLatin1String("postgresql:"), Qt::CaseInsensitive)
        || text.startsWith(QLatin1String("postgres:"), Qt::CaseInsensitive);
}

} // namespace

RecordingTarget RecordingTarget::fromText(const QString &text, QString *error)
{
    const QString trimmed = text.trimmed();
    RecordingTarget target;
    if (isServer(trimmed)) {
        const QUrl url(trimmed, QUrl::StrictMode);
        if (!url.isValid() || url.path().size() < 2) {
            *error = tr("An address has the form postgresql://user:password@host:port/database.");
        } else if (QUrlQuery(url).hasQueryItem(QStringLiteral("password"))) {
            // Only there is it kept out of text().
            *error = tr("The password belongs before the host: postgresql://user:password@host/database.");
        } else {
            target.kind = Kind::Server;
            target.server = url;
        }
        return target;
    }
    const bool named = trimmed.startsWith(fileScheme, Qt::CaseInsensitive);
    const QString file = named ? trimmed.mid(fileScheme.size()) : trimmed;
    if (file.isEmpty()) {
        *error = tr("Name a file, or the address of a PostgreSQL database.");
    } else if (!named && file.contains(QLatin1String("://"))) {
        *error = tr("%1 is neither a file nor the address of a PostgreSQL database.").arg(file);
    } else {
        target.kind = Kind::File;
        target.file = file;
    }
    return target;
}

QString RecordingTarget::text() const
{
    switch (kind) {
    case Kind::None:
        return {};
    case Kind::File:
        return isServer(file) || file.startsWith(fileScheme) || file.contains(QLatin1String("://"))
            ? fileScheme + file
            : file;
    case Kind::Server:
        break;
    }
    return server.toString(QUrl::RemovePassword);
}

QVector<RecordingTarget::Kind> RecordingTarget::available()
{
    QVector<Kind> kinds;
    if (QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        kinds.append(Kind::File);
    }
    if (QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) {
        kinds.append(Kind::Server);
    }
    return kinds;
}
