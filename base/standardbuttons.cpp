/*
 * Keeps the standard buttons of every QDialogButtonBox in the interface language through one event
 * filter on the application object. kSources pairs each standard button with its source text in
 * the "QPlatformTheme" context. factoryTexts builds one hidden box per language to learn the text
 * a fresh box gives each button. retitle replaces a button's text only while it still equals that
 * text, so a text the dialog set itself is kept. The filter retitles a box when it is shown,
 * clears the cached texts when the application object gets a language change, and retitles a box
 * one event-loop turn after the box's own language change.
 */
#include "base/standardbuttons.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHash>
#include <QPushButton>
#include <QTimer>

#include <optional>

namespace {

// The source text is only marked for the translation tools here; retitle translates it each time
// it runs.
struct Source {
    QDialogButtonBox::StandardButton button;
    const char* text;
};

// Only buttons listed here are retitled; any other standard button keeps the text the box gives
// it.
const Source kSources[] = {
    {QDialogButtonBox::Ok, QT_TRANSLATE_NOOP("QPlatformTheme", "OK")},
    {QDialogButtonBox::Save, QT_TRANSLATE_NOOP("QPlatformTheme", "Save")},
    {QDialogButtonBox::SaveAll, QT_TRANSLATE_NOOP("QPlatformTheme", "Save All")},
    {QDialogButtonBox::Open, QT_TRANSLATE_NOOP("QPlatformTheme", "Open")},
    {QDialogButtonBox::Yes, QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes")},
    {QDialogButtonBox::YesToAll, QT_TRANSLATE_NOOP("QPlatformTheme", "Yes to &All")},
    {QDialogButtonBox::No, QT_TRANSLATE_NOOP("QPlatformTheme", "&No")},
    {QDialogButtonBox::NoToAll, QT_TRANSLATE_NOOP("QPlatformTheme", "N&o to All")},
    {QDialogButtonBox::Abort, QT_TRANSLATE_NOOP("QPlatformTheme", "Abort")},
    {QDialogButtonBox::Retry, QT_TRANSLATE_NOOP("QPlatformTheme", "Retry")},
    {QDialogButtonBox::Ignore, QT_TRANSLATE_NOOP("QPlatformTheme", "Ignore")},
    {QDialogButtonBox::Close, QT_TRANSLATE_NOOP("QPlatformTheme", "Close")},
    {QDialogButtonBox::Cancel, QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel")},
    {QDialogButtonBox::Discard, QT_TRANSLATE_NOOP("QPlatformTheme", "Discard")},
    {QDialogButtonBox::Help, QT_TRANSLATE_NOOP("QPlatformTheme", "Help")},
    {QDialogButtonBox::Apply, QT_TRANSLATE_NOOP("QPlatformTheme", "Apply")},
    {QDialogButtonBox::Reset, QT_TRANSLATE_NOOP("QPlatformTheme", "Reset")},
    {QDialogButtonBox::RestoreDefaults, QT_TRANSLATE_NOOP("QPlatformTheme", "Restore Defaults")},
};

// The texts a fresh box gives each button in the current language. GUI
// thread only; dropped when the application's language changes.
std::optional<QHash<int, QString>>& factoryCache()
{
    // Empty until first use and again after a language change, so the next factoryTexts call
    // rebuilds the texts for the new language.
    static std::optional<QHash<int, QString>> cache;
    return cache;
}

const QHash<int, QString>& factoryTexts()
{
    auto& cache = factoryCache();
    if (!cache) {
        // All listed buttons are OR-ed into one flags value so that a single box creates every one
        // of them at once.
        QDialogButtonBox::StandardButtons all;
        for (const Source& s : kSources)
            all |= s.button;
        // The box is never shown and is destroyed at the end of this block; only the texts it
        // assigned at creation are kept.
        QDialogButtonBox box(all);
        QHash<int, QString> texts;
        for (const Source& s : kSources)
            if (QPushButton* b = box.button(s.button))
                texts.insert(int(s.button), b->text());
        cache = std::move(texts);
    }
    return *cache;
}

class Filter : public QObject {
public:
    using QObject::QObject;

    // Every branch returns false, so each event still reaches its target; the filter only reacts
    // to it.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Sees every event of the process: test the type before anything else.
        const QEvent::Type type = event->type();
        if (type == QEvent::Show) {
            // Retitling on every Show also covers boxes that were created before the last language
            // switch.
            if (auto* box = qobject_cast<QDialogButtonBox*>(watched))
                StandardButtons::retitle(box);
        } else if (type == QEvent::LanguageChange) {
            if (watched == QCoreApplication::instance()) {
                // Only the application object's own language change marks the cached factory texts
                // as stale.
                factoryCache().reset();
            } else if (auto* box = qobject_cast<QDialogButtonBox*>(watched)) {
                // The box resets its own texts while handling this event,
                // after the filter; retitle once it has.
                QTimer::singleShot(0, box, [box] { StandardButtons::retitle(box); });
            }
        }
        return false;
    }
};

} // namespace

namespace StandardButtons {

void install(QApplication* application)
{
    // Parented to the application, the filter is deleted together with it.
    application->installEventFilter(new Filter(application));
}

void retitle(QDialogButtonBox* buttonBox)
{
    if (!buttonBox)
        return;
    for (const Source& s : kSources) {
        QPushButton* button = buttonBox->button(s.button);
        if (!button)
            continue;
        // For example, a dialog that renamed its Ok button to "Export" keeps that text, because it
        // differs from the factory "OK".
        if (button->text() != factoryTexts().value(int(s.button)))
            continue; // the dialog chose its own text
        const QString text = QCoreApplication::translate("QPlatformTheme", s.text);
        // A button whose text is already current is left untouched.
        if (text != button->text())
            button->setText(text);
    }
}

} // namespace StandardButtons
