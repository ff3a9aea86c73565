#include "preview/previewwindow.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QVBoxLayout>

PreviewWindow::PreviewWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    resize(720, 560);
    auto* layout = new QVBoxLayout(this);
    m_label = new QLabel(this);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(true);
    layout->addWidget(m_label);
    clear();
}

// The readers and renderers come with the preview work; until then the
// window names the file it was asked to show.
void PreviewWindow::previewFile(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    setWindowTitle(tr("%1 — Vista previa").arg(name));
    m_label->setText(name);
}

void PreviewWindow::clear()
{
    setWindowTitle(tr("Vista previa — Ombrelune Tessarine"));
    m_label->clear();
}

void PreviewWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    hide();
    Q_EMIT closed();
}
