// The one process-wide undo history of every file operation. The user
// interface works on stack() directly; file operations only push. While a
// long job runs, pushes are held back and run in arrival order when it ends.
// GUI thread only.
#pragma once

#include <QList>
#include <QObject>

#include <functional>

class QUndoStack;

class UndoManager : public QObject {
    Q_OBJECT
public:
    static UndoManager& instance();

    QUndoStack* stack() const { return m_stack; }

    void beginBusy();
    void endBusy();
    // Runs `fn` now, or when the running long job has ended.
    void whenIdle(const std::function<void()>& fn);
    void flushDeferred();

private:
    UndoManager();

    QUndoStack* m_stack = nullptr;
    int m_busy = 0;
    QList<std::function<void()>> m_deferred;
};
