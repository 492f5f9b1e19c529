// modMultiKulti: the interface language applied to forms and texts. Translations are looked up
// once per phrase and language and kept until a phrase changes or another database is used.
#pragma once
#include <QString>

class QWidget;

namespace zorel::modMultiKulti {

// Translates the form's caption and controls in place, by the interface language.
void PrevediFormu(QWidget* forma);
// The text to show; jzId 0 is the interface language.
QString PrevediTekst(const QString& tekst, int jzId = 0);
// The text in the language (id 0: the interface language and its name).
QString PrevediNaJezik(const QString& tekst, int jzId, const QString& naziv);
// Serbian Latin text (YUSCII, code-page or Unicode letters) in Unicode Cyrillic letters.
QString UCirilicu(const QString& tekst);
// The language's id; 0 for an empty name, -1 for a name not in Jezici.
int DajIdJezika(const QString& naziv);
// Forgets the kept translations.
void PonistiPrevode();

}  // namespace zorel::modMultiKulti
