#include "fs/remotechain.h"

#include "fs/vfsbackend.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QPointer>

namespace RemoteChain {

namespace {

// Drag sources by id. GUI thread only, like every caller.
QHash<QString, QPointer<VfsBackend>>& sources()
{
    static QHash<QString, QPointer<VfsBackend>> map;
    return map;
}

} // namespace

// Staging folders appear only with chained remote copies; until they exist
// there is nothing to clean.
void cleanStale()
{
}

void registerSource(const QString& id, VfsBackend* backend)
{
    sources().insert(id, QPointer<VfsBackend>(backend));
}

QByteArray encode(const QString& id, const QList<Item>& items)
{
    QJsonArray list;
    for (const Item& item : items)
        list.append(QJsonObject{{QStringLiteral("p"), item.path},
                                {QStringLiteral("d"), item.isDir},
                                {QStringLiteral("s"), double(item.size)}});
    const QJsonObject root{{QStringLiteral("id"), id}, {QStringLiteral("items"), list}};
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

VfsBackend* decode(const QMimeData* mime, QList<Item>* items)
{
    if (items)
        items->clear();
    if (!mime || !mime->hasFormat(QLatin1String(kMimeType)))
        return nullptr;
    const QJsonObject root = QJsonDocument::fromJson(mime->data(QLatin1String(kMimeType))).object();
    const QString id = root.value(QStringLiteral("id")).toString();
    const QPointer<VfsBackend> source = sources().value(id);
    if (!source)
        return nullptr;
    if (items) {
        const QJsonArray list = root.value(QStringLiteral("items")).toArray();
        for (const QJsonValue& v : list) {
            const QJsonObject o = v.toObject();
            Item item;
            item.path = o.value(QStringLiteral("p")).toString();
            item.isDir = o.value(QStringLiteral("d")).toBool();
            item.size = qint64(o.value(QStringLiteral("s")).toDouble());
            items->append(item);
        }
    }
    return source;
}

// The chained copy comes with the remote backends; no source can be
// registered before them, so nothing reaches this yet. It copies nothing and
// calls back as a finished copy would.
void run(QWidget* parent, VfsBackend* source, const QList<Item>& items, VfsBackend* target, const QString& folder,
         std::function<void()> onDone)
{
    Q_UNUSED(parent);
    Q_UNUSED(source);
    Q_UNUSED(items);
    Q_UNUSED(target);
    Q_UNUSED(folder);
    if (onDone)
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(onDone), Qt::QueuedConnection);
}

} // namespace RemoteChain
