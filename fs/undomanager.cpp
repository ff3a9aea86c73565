#include "fs/undomanager.h"

#include <QTimer>
#include <QUndoStack>

UndoManager& UndoManager::instance()
{
    static UndoManager inst;
    return inst;
}

UndoManager::UndoManager()
    : m_stack(new QUndoStack(this))
{
}

void UndoManager::beginBusy()
{
    ++m_busy;
}

void UndoManager::endBusy()
{
    if (m_busy > 0)
        --m_busy;
    if (m_busy == 0 && !m_deferred.isEmpty())
        QTimer::singleShot(0, this, &UndoManager::flushDeferred);
}

void UndoManager::whenIdle(const std::function<void()>& fn)
{
    if (m_busy <= 0)
        fn();
    else
        m_deferred.append(fn);
}

void UndoManager::flushDeferred()
{
    // A push may start another long job; what arrives meanwhile waits again.
    while (m_busy <= 0 && !m_deferred.isEmpty())
        m_deferred.takeFirst()();
}
