/*
 * Extends the general code-list dialog with two check boxes for payment types. The constructor
 * appends them below the rows of the base form, Procitaj() loads them after the base fields, and
 * Snimi() checks the input and writes the whole record through clsTipUplate. EditMod 2 means a new
 * record, in both reading and saving.
 */
#include "masterdata/placanja/F_Tip_Uplate_Det.h"

#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "masterdata/placanja/Sifarnici.h"
#include "masterdata/placanja/clsTipUplate.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace zorel {
namespace {
const QString kNaslovTipUplateDet = QStringLiteral("Tipovi uplata");
}

F_Tip_Uplate_Det::F_Tip_Uplate_Det(QWidget* parent)
    : F_Sifarnik_Det(placanja::TipoviUplata(), parent) {
    chkBlagajna = new QCheckBox;
    chkBlagajna->setObjectName(QStringLiteral("chkBlagajna"));
    chkIskljucitiIzKartice = new QCheckBox;
    chkIskljucitiIzKartice->setObjectName(QStringLiteral("chkIskljucitiIzKartice"));
    if (auto* g = qobject_cast<QGridLayout*>(frmOsn->layout())) {
        // Taken once before adding, because rowCount() grows as soon as the first widget goes in.
        const int red = g->rowCount();
        g->addWidget(new QLabel(QStringLiteral("Blagajna:")), red, 0);
        g->addWidget(chkBlagajna, red, 1);
        g->addWidget(new QLabel(QStringLiteral("Isključiti iz kartice:")), red + 1, 0);
        g->addWidget(chkIskljucitiIzKartice, red + 1, 1);
    }
}

void F_Tip_Uplate_Det::Procitaj() {
    F_Sifarnik_Det::Procitaj();
    // Cleared before the early returns, so a new record or one that cannot be found shows both
    // boxes unchecked and not a state left from before.
    chkBlagajna->setChecked(false);
    chkIskljucitiIzKartice->setChecked(false);
    if (EditMod == 2 || Id() == 0) return;
    clsTipUplate tu;
    tu.Vidi(Id());
    if (!modStandardneFunkcije::ImaTekuciSlog(tu.rsJedno)) return;
    using modStandardneFunkcije::DajLogickoPolja;
    chkBlagajna->setChecked(DajLogickoPolja(tu.rsJedno.value(QStringLiteral("Tup_Blagajna"))));
    chkIskljucitiIzKartice->setChecked(
        DajLogickoPolja(tu.rsJedno.value(QStringLiteral("Tup_Iskljuciti_Iz_Kartice"))));
}

void F_Tip_Uplate_Det::Snimi() {
    // A missing edit field reads as empty text, which the checks below refuse for the name and the
    // mark but accept as 0 for the column.
    const auto tekst = [this](const char* ime) {
        const QLineEdit* e = findChild<QLineEdit*>(QLatin1String(ime));
        return e ? e->text() : QString();
    };
    const QString naziv = tekst("txtNaziv");
    const QString oznaka = tekst("txtOznaka");
    const QString kolona = tekst("txtKolonaUPK").trimmed();
    if (naziv.trimmed().isEmpty())
        return modOpsti::PrikaziGresku(kNaslovTipUplateDet, QStringLiteral("Naziv niste uneli !"));
    if (oznaka.trimmed().isEmpty())
        return modOpsti::PrikaziGresku(kNaslovTipUplateDet, QStringLiteral("Oznaku niste uneli !"));
    // `ceo` starts true because an empty column skips the parsing and counts as 0. "3" passes,
    // "3a" fails in toInt(), and "-1" parses but is refused by the sign check.
    bool ceo = true;
    const int kolonaUPK = kolona.isEmpty() ? 0 : kolona.toInt(&ceo);
    if (!ceo || kolonaUPK < 0)
        return modOpsti::PrikaziGresku(kNaslovTipUplateDet,
                                       QStringLiteral("Kolonu u PK niste dobro uneli !"));
    const QLabel* lbl = findChild<QLabel*>(QStringLiteral("lblBlagajna"));
    const int vbpId = lbl ? lbl->property("Tag").toString().toInt() : 0;
    clsTipUplate tu;
    const QString n = modFont::WinUUnicode(naziv);
    const QString o = modFont::WinUUnicode(oznaka);
    if (EditMod == 2) {
        // Dodaj() has three outcomes here: -1 shows the error, 0 leaves the dialog open without a
        // message, and another value is the new key, handed to postaviId() before the dialog is
        // accepted.
        const int id = tu.Dodaj(vbpId, n, o, kolonaUPK, chkBlagajna->isChecked(),
                                chkIskljucitiIzKartice->isChecked());
        if (id == -1)
            return modOpsti::PrikaziGresku(kNaslovTipUplateDet, QStringLiteral("Greska pri unosu"));
        if (id == 0) return;
        postaviId(id);
    } else if (!tu.Izmeni(Id(), vbpId, n, o, kolonaUPK, chkBlagajna->isChecked(),
                          chkIskljucitiIzKartice->isChecked())) {
        return modOpsti::PrikaziGresku(kNaslovTipUplateDet, QStringLiteral("Greska pri unosu"));
    }
    accept();
}

}  // namespace zorel
