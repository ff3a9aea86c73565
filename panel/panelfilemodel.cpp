#include "panel/panelfilemodel.h"

PanelFileModel::PanelFileModel(QObject* parent)
    : QFileSystemModel(parent)
{
}
