/*
 * Holds the test that decides whether a person passes the selection, and the dialog in which the
 * selection is entered. In the dialog, uKontrole() puts the public values into the controls and
 * izKontrola() brings them back. The pickers cannot be empty, so the zero date stands for "no
 * date" in them; postaviDatum() and datum() translate in both directions. The place's id is kept
 * with its label, so postavi() changes the id and the text together.
 */
#include "masterdata/osobe/F_Fl_Sel.h"

#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "masterdata/mesta/clsMesta.h"
#include "masterdata/sifarnici/Sifarnik.h"
#include "ui/forma/PoljaSelekcije.h"
#include "ui/forma/modForm.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <memory>

namespace zorel {
namespace {

using namespace PoljaSelekcije;
// The pickers show the zero date as blank.
const QDate kBezDatumaFlSel(1899, 12, 30);

// The limit itself does not count as a date: 30.12.1899 gives false and 31.12.1899 gives true.
bool imaDatum(const QDate& d) { return d.isValid() && d > kBezDatumaFlSel; }

// "Poni{ti uslov" empties the fields and leaves the dialog open.
OpisSelekcije opisFlSel() {
    OpisSelekcije o{"F_Fl_Sel"};
    o.osveziSve = true;
    o.natpisSve = modFont::ZaPrikaz(QStringLiteral("Poni{ti uslov"));
    o.sveSelektuje = false;
    o.okvir = "Frame1";
    o.okvirDugmadi = "Frame2";
    // The standard set-up comes first on load.
    o.podesiFormu = OpisSelekcije::Podesavanje::Ne;
    o.polja = {
        {VrstaSelekcije::Datumi, "dtpRodjOd", "dtpRodjDo", QStringLiteral("Rodjendan od:"),
         QStringLiteral("do:")},
        vezaSelekcije("lblMesto", "cmdMesto", QStringLiteral("Mesto:"), {},
                      klikDijaloga(&F_Fl_Sel::cmdMesto_Click)),
    };
    return o;
}

}  // namespace

QDate SelekcijaFL::uGodini(const QDate& d, int godina) {
    // Given a valid `d`, only 29 February can fail here: 29.2.2000 gives 29.2.2024 for 2024, but
    // 1.3.2023 for 2023.
    const QDate u(godina, d.month(), d.day());
    // 29 February of a year without it rolls over to 1 March.
    return u.isValid() ? u : QDate(godina, 3, 1);
}

bool SelekcijaFL::prolazi(const QVariant& mesId, const QVariant& datumRodjenja, int godina) const {
    // A person without a place fails as soon as any place is selected.
    if (lngMesId > 0 && (mesId.isNull() || mesId.toInt() != lngMesId)) return false;
    const bool od = imaDatum(dtRodjOd), doDatuma = imaDatum(dtRodjDo);
    // Without bounds the birth date is not looked at, so persons who have none pass too. With even
    // one bound they are left out.
    if (!od && !doDatuma) return true;
    const QDate rodjen = datumRodjenja.isNull()
                             ? QDate()
                             : modStandardneFunkcije::DajDatumPolja(datumRodjenja).date();
    if (!imaDatum(rodjen)) return false;
    // All three dates are moved into the same year and both bounds are inclusive. For 2024, a
    // window from 10.3.1990 to 5.4.2001 becomes 10.3.2024 to 5.4.2024, and a person born 20.3.1980
    // passes.
    const QDate rodjendan = uGodini(rodjen, godina);
    if (od && rodjendan < uGodini(dtRodjOd, godina)) return false;
    if (doDatuma && rodjendan > uGodini(dtRodjDo, godina)) return false;
    return true;
}

F_Fl_Sel::F_Fl_Sel(QWidget* parent) : OkvirSelekcije(opisFlSel(), parent) {
    // The names must match those in opisFlSel(), from which the base makes the controls.
    dtpRodjOd = findChild<QDateEdit*>(QStringLiteral("dtpRodjOd"));
    dtpRodjDo = findChild<QDateEdit*>(QStringLiteral("dtpRodjDo"));
    lblMesto = veza("lblMesto")->natpis();
    lblMesto->setMinimumWidth(220);
    dugme("lblMesto")->setFixedWidth(28);
}

void F_Fl_Sel::uKontrole() {
    if (!sesija().blnOdustao) modForm::PodesiFormu(this, false);
    // The label is cleared first, so a place that can no longer be read leaves id 0 and not the
    // previous one.
    postavi(lblMesto, 0, QString());
    if (lngMesId > 0) {
        clsMesta m;
        m.Vidi(lngMesId);
        if (modStandardneFunkcije::ImaTekuciSlog(m.rsJedno))
            postavi(lblMesto, lngMesId,
                    modFont::UnicodeUWin(modStandardneFunkcije::DajTekstPolja(
                        m.rsJedno.value(QStringLiteral("MES_NAZIV")))));
    }
    postaviDatum(true, dtRodjOd);
    postaviDatum(false, dtRodjDo);
}

void F_Fl_Sel::postaviDatum(bool od, const QDate& d) {
    (od ? dtpRodjOd : dtpRodjDo)->setDate(imaDatum(d) ? d : kBezDatumaFlSel);
}

QDate F_Fl_Sel::datum(bool od) const {
    const QDate d = (od ? dtpRodjOd : dtpRodjDo)->date();
    return imaDatum(d) ? d : QDate();
}

void F_Fl_Sel::cmdMesto_Click() {
    // The button works as a switch: with a place already set, a click clears it, and the next
    // click opens the chooser.
    if (idIz(lblMesto) > 0) return postavi(lblMesto, 0, QString());
    std::unique_ptr<QObject> izbor = sifarnici::napraviIzbor(QStringLiteral("F_Mesta_Izbor"));
    if (!izbor) return modMetod::MeniNijeDefinisan();
    Modalno::PrikaziModalno(izbor.get());
    const int id = izbor->property("Mes_Id").toInt();
    // Closing the chooser without a choice gives 0 and leaves the label as it is.
    if (id > 0)
        postavi(lblMesto, id, modFont::UnicodeUWin(izbor->property("MES_NAZIV").toString()));
}

void F_Fl_Sel::izKontrola(const RezultatSelekcije& r) {
    lngMesId = r.id("lblMesto");
    // Reading through datum() turns a blank picker into an invalid date, which the selection
    // treats as no bound.
    dtRodjOd = datum(true);
    dtRodjDo = datum(false);
}

}  // namespace zorel
