#pragma once
// The rules of the game, built in: a document with a list of its headings beside it, so that a
// reader of the screen or the keyboard jumps from heading to heading.
#include <QWidget>

class QListWidget;
class QTextBrowser;

class TPravidla_form : public QWidget
{
    Q_OBJECT
public:
    TPravidla_form();
    QListWidget *Obsah;   // the headings
    QTextBrowser *Text;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    // The text with its card pictures, drawn on the theme's colours.
    void Fill();
};

extern TPravidla_form *Pravidla_form;

// The window, made at its first showing, brought up on the board's screen.
void ShowRules();
// The headings of the rules, in their order.
QStringList RulesHeadings();
