// The file-system model of a panel's local listings, shared by its details
// and list views. Listing and watching run in Qt's background gatherer, so a
// large folder never blocks the GUI thread.
#pragma once

#include <QFileSystemModel>

class PanelFileModel : public QFileSystemModel {
    Q_OBJECT
public:
    explicit PanelFileModel(QObject* parent = nullptr);
};
