// Plays a user through a chain of modal windows: a timer looks for the
// active modal window, records what it shows, and runs the next scripted
// step on it (type into fields, press a button). A window counts as new
// whenever another one was handled in between, so a dialog that comes back
// after a warning box (or a fresh dialog at the same address) gets the next
// step. Steps run from the event loop, never inside the code under test. A
// window that comes when no step is left is recorded and rejected, so an
// unexpected question shows in `seen` instead of hanging the test.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <functional>

class ModalDriver : public QObject {
public:
    struct Seen {
        QString title;
        QString text; // a message box's text, or a dialog's first label
        QString kind; // "box" or the class name
    };
    using Step = std::function<void(QWidget*)>;

    ModalDriver()
    {
        connect(&m_timer, &QTimer::timeout, this, &ModalDriver::poll);
        m_timer.start(10);
    }

    ModalDriver& then(Step step)
    {
        m_steps.append(std::move(step));
        return *this;
    }
    // Fills the line edits named in pairs (objectName, text), then presses
    // the button with this text.
    ModalDriver& fill(const QList<std::pair<QString, QString>>& fields, const QString& button)
    {
        return then([fields, button](QWidget* w) {
            for (const auto& f : fields) {
                if (auto* edit = w->findChild<QLineEdit*>(f.first))
                    edit->setText(f.second);
                else
                    qWarning("no field %s", qPrintable(f.first));
            }
            press(w, button);
        });
    }
    ModalDriver& press(const QString& button)
    {
        return then([button](QWidget* w) { press(w, button); });
    }
    // Keeps a picture of the next window before pressing a button.
    ModalDriver& grab(const QString& file, const QString& button)
    {
        return then([file, button](QWidget* w) {
            w->grab().save(file);
            press(w, button);
        });
    }

    static void press(QWidget* w, const QString& text)
    {
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
            if (b->text() == text) {
                QMetaObject::invokeMethod(b, "click", Qt::QueuedConnection);
                return;
            }
        }
        qWarning("no button %s in %s", qPrintable(text), w->metaObject()->className());
        QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection);
    }

    QList<Seen> seen;
    bool done() const { return m_steps.isEmpty(); }

private:
    void poll()
    {
        QWidget* w = QApplication::activeModalWidget();
        // The same window still alive; one at the address of a destroyed
        // one is new.
        if (!w || (w == m_last && m_lastAlive))
            return;
        m_last = w;
        m_lastAlive = w;
        Seen s;
        s.title = w->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            s.kind = QStringLiteral("box");
            s.text = box->text();
        } else {
            s.kind = QString::fromLatin1(w->metaObject()->className());
            if (auto* label = w->findChild<QLabel*>())
                s.text = label->text();
        }
        seen.append(s);
        if (m_steps.isEmpty())
            QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection);
        else
            m_steps.takeFirst()(w);
    }

    QTimer m_timer;
    QWidget* m_last = nullptr;
    QPointer<QWidget> m_lastAlive;
    QList<Step> m_steps;
};
