#include "fs/vfsbackend.h"

namespace {
// Lists travel through queued connections (remote backends, workers).
const int kEntryType = qRegisterMetaType<VfsEntry>();
const int kEntryListType = qRegisterMetaType<QList<VfsEntry>>();
} // namespace

VfsBackend::VfsBackend(QObject* parent)
    : QObject(parent)
{
    Q_UNUSED(kEntryType);
    Q_UNUSED(kEntryListType);
}

VfsBackend::~VfsBackend() = default;
