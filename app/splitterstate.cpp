#include "app/splitterstate.h"

#include <QDataStream>
#include <QSplitter>

namespace {

// The pane sizes a QSplitter state carries; empty when it is not one.
// restoreState() accepts a state with another number of panes, and a pane
// saved at zero comes back at its minimum size when it may not collapse, so
// both are judged on the state itself.
QList<int> sizesIn(const QByteArray& state)
{
    QDataStream in(state);
    in.setVersion(QDataStream::Qt_5_0);
    qint32 marker = 0;
    qint32 version = 0;
    QList<int> sizes;
    in >> marker >> version >> sizes;
    return in.status() == QDataStream::Ok ? sizes : QList<int>();
}

} // namespace

namespace SplitterState {

QString key(int mode, const QString& splitterName)
{
    return QStringLiteral("splitter/%1/%2").arg(mode).arg(splitterName);
}

void apply(QSplitter* splitter, const QByteArray& state)
{
    if (!splitter || splitter->count() == 0)
        return;
    const Qt::Orientation orientation = splitter->orientation();
    const QList<int> saved = sizesIn(state);
    bool usable = saved.size() == splitter->count();
    for (int s : saved)
        usable = usable && s > 0;
    if (usable && splitter->restoreState(state) && splitter->orientation() == orientation) {
        bool allOpen = true;
        for (int s : splitter->sizes())
            allOpen = allOpen && s > 0;
        if (allOpen)
            return;
    }
    splitter->setOrientation(orientation);
    splitter->setSizes(QList<int>(splitter->count(), 1000));
}

} // namespace SplitterState
