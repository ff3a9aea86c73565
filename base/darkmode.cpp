#include "base/darkmode.h"

#include <QApplication>
#include <QStyle>

namespace {

struct RoleColour {
    QPalette::ColorRole role;
    const char* colour;
};

const RoleColour kDarkRoles[] = {
    {QPalette::Window, "#1e1e1e"},        {QPalette::WindowText, "#d4d4d4"},
    {QPalette::Base, "#252525"},          {QPalette::AlternateBase, "#2b2b2b"},
    {QPalette::ToolTipBase, "#3a3a3a"},   {QPalette::ToolTipText, "#d4d4d4"},
    {QPalette::Text, "#d4d4d4"},          {QPalette::Button, "#3c3c3c"},
    {QPalette::ButtonText, "#d4d4d4"},    {QPalette::BrightText, "#ffffff"},
    {QPalette::Highlight, "#26559a"},     {QPalette::HighlightedText, "#ffffff"},
    {QPalette::Link, "#569cd6"},          {QPalette::Mid, "#555555"},
    {QPalette::Dark, "#1a1a1a"},          {QPalette::Shadow, "#000000"},
};

// Text of disabled entries, buttons and fields: dimmed, so they read as
// disabled (the roles above are alike in every group).
const QPalette::ColorRole kDimmedWhenDisabled[] = {QPalette::WindowText, QPalette::Text, QPalette::ButtonText};
const char kDisabledText[] = "#808080";

// One rule per line of the dark sheet, in the order the sheet lists them.
const char* const kDarkRules[] = {
    "QToolTip { color: #d4d4d4; background: #3a3a3a; border: 1px solid #555; }",
    "QMenu { background: #2b2b2b; color: #d4d4d4; border: 1px solid #555; }",
    "QMenu::item:selected { background: #26559a; }",
    "QMenu::item:disabled { color: #808080; }",
    "QMenuBar { background: #2b2b2b; color: #d4d4d4; }",
    "QMenuBar::item:selected { background: #3c3c3c; }",
    "QHeaderView::section { background: #3c3c3c; color: #d4d4d4; border: none; "
    "border-right: 1px solid #555; padding: 2px 4px; }",
    "QScrollBar:vertical, QScrollBar:horizontal { background: #2b2b2b; }",
    "QScrollBar::handle { background: #555; border-radius: 3px; }",
    "QSplitter::handle { background: #555; }",
    "QMainWindow::separator { width: 5px; height: 5px; background: #555; border: 1px solid #444; }",
    "QTabBar::tab { background: #3c3c3c; color: #d4d4d4; border: 1px solid #555; padding: 3px 8px; }",
    "QTabBar::tab:selected { background: #1e1e1e; }",
};

// The same text the main window sets at start in light mode, so that both
// roads to the light appearance leave the same sheet.
const char kLightSheet[] = "QMainWindow::separator { width: 5px; height: 5px; background: #c0c0c0;"
                           "                          border: 1px solid #a0a0a0; } ";

} // namespace

namespace DarkMode {

QPalette palette()
{
    QPalette p;
    for (const RoleColour& rc : kDarkRoles)
        p.setBrush(QPalette::All, rc.role, QBrush(QColor(QLatin1String(rc.colour))));
    for (QPalette::ColorRole role : kDimmedWhenDisabled)
        p.setBrush(QPalette::Disabled, role, QBrush(QColor(QLatin1String(kDisabledText))));
    return p;
}

QString styleSheet()
{
    QStringList rules;
    for (const char* rule : kDarkRules)
        rules << QLatin1String(rule);
    return rules.join(QLatin1Char(' '));
}

QString lightStyleSheet()
{
    return QLatin1String(kLightSheet);
}

void apply(bool on)
{
    if (on) {
        QApplication::setPalette(palette());
        qApp->setStyleSheet(styleSheet());
    } else {
        QApplication::setPalette(QApplication::style()->standardPalette());
        qApp->setStyleSheet(lightStyleSheet());
    }
}

} // namespace DarkMode
