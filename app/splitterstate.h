// Splitter sizes stored per layout mode and splitter name in the settings
// store ("splitter/<mode>/<name>"). Written only when the main window saves
// its settings; applied on the event-loop turn after a layout rebuild.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QSplitter;

// The object names of the layout splitters, under which their sizes are
// saved and restored.
inline const QStringList kSplitterNames = {QStringLiteral("sp_main"), QStringLiteral("sp_inner"),
                                           QStringLiteral("sp_top"), QStringLiteral("sp_bot")};

namespace SplitterState {

// "splitter/%1/%2": mode in decimal, then the splitter name.
QString key(int mode, const QString& splitterName);

// Restores `state` when it fits the splitter and leaves every pane open;
// otherwise (empty, of another tree shape, or with a collapsed pane) gives
// every child an equal share. Does nothing for a null or empty splitter.
void apply(QSplitter* splitter, const QByteArray& state);

} // namespace SplitterState
