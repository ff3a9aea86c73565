#include "panel/dategroupiconview.h"

// The grouped tiles come with the icons-by-date work; the view keeps its
// folder and reports an empty selection until then.
DateGroupIconView::DateGroupIconView(QWidget* parent)
    : QScrollArea(parent)
{
    setWidgetResizable(true);
}

void DateGroupIconView::setPath(const QString& path)
{
    m_path = path;
}

void DateGroupIconView::refresh()
{
}

QStringList DateGroupIconView::selectedPaths() const
{
    return QStringList();
}

void DateGroupIconView::clearSelection()
{
}
