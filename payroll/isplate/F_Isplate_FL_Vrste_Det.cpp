/*
 * Shows, checks and stores one payment type. The base class builds the boxes from the declaration
 * that payroll::VrsteIsplataFL() gives, and the code here reaches them by object name, so those
 * names tie the two together. Procitaj sets the defaults and, for a stored type, writes the row
 * from vrste_ over them. Snimi has proveri turn the boxes into a VrstaIsplateFL and goes on to
 * vrste_ only if no message comes back; a positive id is then handed to the base and the dialog is
 * accepted.
 */
#include "payroll/isplate/F_Isplate_FL_Vrste_Det.h"

#include "core/Sat.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "payroll/isplate/VrsteIsplata.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

const QString kNaslovVrsteIsplate = s("Vrsta isplate");
const QString kNaslovIsplateVrste = s("Isplata");
// Paired by position with the array kolone in Procitaj: index 3 is txtGranica here and
// Vifl_Granica there. An insertion or a change of order must be made in both.
constexpr const char* kBrojeviVrste[] = {"txtPorez",   "txtDoprinos",  "txtDoprinosZdravstvo",
                                         "txtGranica", "txtBrutoKoef", "txtProcenatNormiranja",
                                         "txtOPJ",     "txtOPJGrupa",  "txtRedBr"};

// A whole number of one byte; a blank box is 0.
bool bajtVrste(const QString& t) {
    // The blank case comes first, so JeCeoBroj never sees an empty text. Of whole numbers, 0 and
    // 255 pass while -1 and 256 fail.
    if (t.isEmpty()) return true;
    if (!JeCeoBroj(t)) return false;
    const int n = TekstUCeoBroj(t);
    return n >= 0 && n <= 255;
}

}  // namespace

F_Isplate_FL_Vrste_Det::F_Isplate_FL_Vrste_Det(QWidget* parent)
    : F_Sifarnik_Det(payroll::VrsteIsplataFL(), parent) {
    chkAktivna_ = findChild<QCheckBox*>(s("chkAktivna"));
    // The declared date row holds the picker instead of its text box.
    auto* g = qobject_cast<QGridLayout*>(frmOsn->layout());
    // These starting values, row 0, column 1, one row by two columns, place the picker if the text
    // box is not found.
    QLineEdit* txtVaziOd = findChild<QLineEdit*>(s("txtVaziOd"));
    int red = 0, kol = 1, rs = 1, ks = 2;
    if (g && txtVaziOd) g->getItemPosition(g->indexOf(txtVaziOd), &red, &kol, &rs, &ks);
    if (txtVaziOd) {
        txtVaziOd->hide();
        // Without its name the hidden box can no longer be found as txtVaziOd, though it stays a
        // child of the form.
        txtVaziOd->setObjectName(QString());
    }
    dtpVaziOd_ = new QDateEdit(frmOsn);
    dtpVaziOd_->setObjectName(s("dtpVaziOd"));
    dtpVaziOd_->setCalendarPopup(true);
    dtpVaziOd_->setDisplayFormat(s("dd.MM.yyyy"));
    if (g) g->addWidget(dtpVaziOd_, red, kol, rs, ks);
    snimiNaEnter();
}

QString F_Isplate_FL_Vrste_Det::tekst(const char* kontrola) const {
    const auto* t = findChild<QLineEdit*>(QLatin1String(kontrola));
    return t ? t->text().trimmed() : QString();
}

// Defaults are set first and the stored row is written over them, so an add, an id of 0 and a row
// that can't be read all end with the same empty form.
void F_Isplate_FL_Vrste_Det::Procitaj() {
    // The search goes through all descendants, which include the editor inside the QDateEdit; the
    // date therefore has to be set after this loop.
    for (QLineEdit* t : frmOsn->findChildren<QLineEdit*>()) t->clear();
    chkAktivna_->setChecked(true);
    dtpVaziOd_->setDate(Sat::danas());
    if (EditMod == 2 || Id() == 0) return;
    vrste_.Vidi(Id());
    const RecordSet& r = vrste_.rsJedno;
    if (!r.IsOpen() || r.Eof()) return;
    // The name is converted with UnicodeUWin for the box and back with WinUUnicode in proveri; the
    // two calls must stay a pair.
    findChild<QLineEdit*>(s("txtNaziv"))
        ->setText(modFont::UnicodeUWin(DajTekstPolja(r.value(s("Vifl_NAZIV")))));
    const char* kolone[] = {"Vifl_Porez",   "Vifl_Doprinos",          "Vifl_Doprinos_Zdravstvo",
                            "Vifl_Granica", "Vifl_Bruto_Koeficijent", "Vifl_Procenat_Normiranja",
                            "Vifl_OPJ",     "Vifl_OPJ_Grupa",         "Vifl_Red_Br"};
    for (size_t i = 0; i < std::size(kolone); ++i)
        findChild<QLineEdit*>(QLatin1String(kBrojeviVrste[i]))
            ->setText(
                DajBrojKaoTekstPolja(DajBrojPolja(r.value(QLatin1String(kolone[i])))).trimmed());
    chkAktivna_->setChecked(DajLogickoPolja(r.value(s("Vifl_Aktivna"))));
    const QDateTime od = DajDatumPolja(r.value(s("Vifl_Vazi_Od")));
    // A row without a valid date keeps today's date, set above.
    if (od.isValid()) dtpVaziOd_->setDate(od.date());
}

// The checks stop at the first failure, and v is written only after the last one has passed, so a
// returned message means v is untouched. An empty result means success; naslovGreske is set in
// that case too and has no use then.
QString F_Isplate_FL_Vrste_Det::proveri(VrstaIsplateFL& v, QString& naslovGreske) const {
    naslovGreske = kNaslovVrsteIsplate;
    if (tekst("txtRedBr").isEmpty()) return s("Obavezno je uneti redni broj!");
    if (tekst("txtNaziv").isEmpty()) return s("Obavezno je uneti naziv!");
    naslovGreske = kNaslovIsplateVrste;
    // A blank passes here because realan below turns it into 0 without parsing it.
    const auto broj = [&](const char* k) { return tekst(k).isEmpty() || JeBroj(tekst(k)); };
    if (!broj("txtPorez")) return s("Porez je neispravno une{en!");
    if (!broj("txtDoprinos") || !broj("txtDoprinosZdravstvo"))
        return s("Doprinos je neispravno une{en!");
    if (!broj("txtGranica")) return s("Granica je neispravno une{ena!");
    if (!broj("txtBrutoKoef")) return s("Bruto koeficijent je neispravno une{en!");
    if (!broj("txtProcenatNormiranja")) return s("Procenat normiranja je neispravno une{en!");
    if (!bajtVrste(tekst("txtOPJ"))) return s("OPJ je neispravno une{en!");
    if (!bajtVrste(tekst("txtOPJGrupa"))) return s("Grupa u OPJ je neispravno une{ena!");
    // The ordinal was already required above, so unlike the OPJ boxes it has no blank case, and no
    // range is checked.
    if (!JeCeoBroj(tekst("txtRedBr"))) return s("Redni broj je neispravno une{en!");
    const auto realan = [&](const char* k) {
        return tekst(k).isEmpty() ? 0 : TekstUBroj(tekst(k));
    };
    const auto ceo = [&](const char* k) {
        return tekst(k).isEmpty() ? 0 : TekstUCeoBroj(tekst(k));
    };
    v.strNaziv = modFont::WinUUnicode(findChild<QLineEdit*>(s("txtNaziv"))->text());
    v.dblPorez = realan("txtPorez");
    v.dblDoprinos = realan("txtDoprinos");
    v.dblDoprinosZdravstvo = realan("txtDoprinosZdravstvo");
    v.dblGranica = realan("txtGranica");
    v.dblBrutoKoeficijent = realan("txtBrutoKoef");
    v.dblProcenatNormiranja = realan("txtProcenatNormiranja");
    v.bytOPJ = ceo("txtOPJ");
    v.bytOPJGrupa = ceo("txtOPJGrupa");
    v.lngRedBr = ceo("txtRedBr");
    v.blnAktivna = chkAktivna_->isChecked();
    v.dtVaziOd = QDateTime(dtpVaziOd_->date(), QTime(0, 0));
    return {};
}

// The mode decides between Dodaj and Izmeni; any other mode ends after the checks with nothing
// stored. A failed change is turned into -1, so both paths share the error message below. Another
// id under 1 leaves the dialog open without a message.
void F_Isplate_FL_Vrste_Det::Snimi() {
    VrstaIsplateFL v;
    QString naslov;
    const QString greska = proveri(v, naslov);
    if (!greska.isEmpty()) return modOpsti::PrikaziGresku(naslov, greska);
    int id = 0;
    if (EditMod == 2)
        id = vrste_.Dodaj(v);
    else if (EditMod == 1)
        id = vrste_.Izmeni(Id(), v) ? Id() : -1;
    else
        return;
    if (id == -1) return modOpsti::PrikaziGresku(kNaslovVrsteIsplate, s("Greska pri unosu"));
    if (id < 1) return;
    postaviId(id);
    accept();
}

}  // namespace zorel
