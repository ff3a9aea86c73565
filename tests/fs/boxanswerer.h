// Answers the modal message boxes and input dialogs that the code under
// test opens, the way a user would: a timer looks for the active modal
// window, notes its title and text, and clicks the button with the wanted
// text (or accepts an input dialog with a given value).
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

struct SeenBox {
    QString title;
    QString text;
    QString informative;  // message boxes only
    QStringList buttons;  // message boxes only, in the order they were added
};

class BoxAnswerer : public QObject {
public:
    explicit BoxAnswerer(QStringList answers = {QStringLiteral("Aceptar")})
        : answers(std::move(answers))
    {
        connect(&timer, &QTimer::timeout, this, &BoxAnswerer::poll);
        timer.start(10);
    }

    QList<SeenBox> seen;
    QStringList answers;    // button texts, used in order; the last repeats
    QString inputText;      // for QInputDialog
    QString chosenFolder;   // for QFileDialog; empty cancels it

private:
    void poll()
    {
        QWidget* w = QApplication::activeModalWidget();
        if (!w)
            return;
        // A box at the address of a destroyed one is a new box.
        for (const QPointer<QWidget>& h : handled)
            if (h && h.data() == w)
                return;
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            handled << w;
            QStringList buttons;
            for (QAbstractButton* b : box->buttons())
                buttons << b->text();
            seen.append({box->windowTitle(), box->text(), box->informativeText(), buttons});
            const QString want = answers.isEmpty() ? QString() : (answers.size() > 1 ? answers.takeFirst() : answers.first());
            for (QAbstractButton* b : box->buttons()) {
                if (b->text() == want) {
                    QMetaObject::invokeMethod(b, "click", Qt::QueuedConnection);
                    return;
                }
            }
            QMetaObject::invokeMethod(box, "reject", Qt::QueuedConnection);
        } else if (auto* input = qobject_cast<QInputDialog*>(w)) {
            handled << w;
            seen.append({input->windowTitle(), input->labelText() + QLatin1Char('|') + input->textValue(), {}, {}});
            input->setTextValue(inputText);
            QMetaObject::invokeMethod(input, "accept", Qt::QueuedConnection);
        } else if (auto* files = qobject_cast<QFileDialog*>(w)) {
            handled << w;
            seen.append({files->windowTitle(), files->directory().absolutePath(), {}, {}});
            if (chosenFolder.isEmpty()) {
                QMetaObject::invokeMethod(files, "reject", Qt::QueuedConnection);
            } else {
                // With nothing selected, a folder chooser takes the folder it shows.
                files->setDirectory(chosenFolder);
                if (files->selectedFiles() != QStringList{chosenFolder})
                    qWarning("the folder chooser would take %s", qPrintable(files->selectedFiles().join(',')));
                QMetaObject::invokeMethod(files, "accept", Qt::QueuedConnection);
            }
        }
    }

    QTimer timer;
    QList<QPointer<QWidget>> handled;
};
