// The one place that touches the caller's progress context, so that the
// readers see only "cancelled?", "done", "total" and "current".
#include "archive/archive_p.h"

#include "fs/fileops.h"

#include <QMutexLocker>

namespace Archive {
namespace Detail {
namespace Progress {

bool cancelled(const FileOps::OpContext* ctx)
{
    return ctx && ctx->cancel.load();
}

void setDone(FileOps::OpContext* ctx, qint64 done)
{
    if (ctx)
        ctx->done.store(done);
}

void setTotal(FileOps::OpContext* ctx, qint64 total)
{
    if (ctx)
        ctx->total.store(total);
}

void setCurrent(FileOps::OpContext* ctx, const QString& current)
{
    if (!ctx)
        return;
    QMutexLocker lock(&ctx->mutex);
    ctx->current = current;
}

} // namespace Progress
} // namespace Detail
} // namespace Archive
