/*
 * Describes the two choosers as data for IzborOkvir: the columns, a callback that loads the rows
 * and the results handed back. Each lista callback fills a local clsObracunPlata_BUS and returns
 * the matching set. In the run chooser uzmi builds the run's display name from the row it is
 * handed, through Naziv, so the format is kept in one place. IzaberiOsobeOD stands apart and works
 * through the shared options record of izbori.
 */
#include "payroll/obracuni/Izbori.h"

#include "core/Izbori.h"
#include "core/modDatumi.h"
#include "core/modStandardneFunkcije.h"
#include "payroll/obracuni/clsObracunPlata_BUS.h"

#include <QLineEdit>

namespace zorel {

QString F_Obracun_Plata_Izbor::Naziv(const QDate& mesec, const QString& tip) {
    // An invalid QDate gives 0 for both month and year, so the date has to be checked before it
    // comes here.
    return modDatumi::NazivMeseca(mesec.month()) + QLatin1Char(' ') +
           QString::number(mesec.year()) + QStringLiteral(": ") + tip;
}

IzborOkvir::Opis F_Obracun_Plata_Izbor::opis() {
    using V = IzborOkvir::Vrsta;
    return {.ime = QStringLiteral("F_Obracun_Plata_Izbor"),
            .naslov = QStringLiteral(" Izbor obracuna plata"),
            .kolone = {{QStringLiteral("Op_Red_Br"), QStringLiteral("Rbr"), 600},
                       {QStringLiteral("Mesec"), QStringLiteral("Mesec"), 1000,
                        QStringLiteral("mm.yyyy")},
                       {QStringLiteral("Op_Datum"), QStringLiteral("Datum obra~una"), 1400,
                        QStringLiteral("dd.mm.yyyy")},
                       {QStringLiteral("Top_Naziv"), QStringLiteral("Tip obra~una"), 2400}},
            .rastuceNajpre = true,
            .lista =
                [](IzborOkvir&) {
                    clsObracunPlata_BUS o;
                    o.Izlistaj();
                    return o.rsLista;
                },
            .rezultati = {{"Op_Id", V::Ceo}, {"Op_NAZIV", V::Tekst, "Top_NAZIV"}},
            .uzmi =
                [](IzborOkvir& f, const RecordSet& red) {
                    const QDate m =
                        modStandardneFunkcije::DajDatumPolja(red.value(QStringLiteral("Op_Mesec")))
                            .date();
                    // The rezultati entry names Top_NAZIV as its column, which alone would give
                    // the type without the month; this puts the composed name under the same
                    // property.
                    f.setProperty("Op_NAZIV",
                                  Naziv(m, red.value(QStringLiteral("Top_NAZIV")).toString()));
                },
            .naZadnji = true,
            .okvirDugmadi = "Frame1"};
}

// The hiding is a step of this function and not of opis(), so a frame built from opis() alone
// skips it. Without a parent the caller owns the frame.
IzborOkvir* F_Obracun_Plata_Izbor::napravi(QWidget* parent) {
    auto* f = new IzborOkvir(opis(), parent);
    f->pretraga()->hide();  // the run chooser has no search box
    return f;
}

IzborOkvir::Opis F_TOP_Izbor::opis() {
    using V = IzborOkvir::Vrsta;
    return {.ime = QStringLiteral("F_TOP_Izbor"),
            .naslov = QString::fromUtf8(" Izbor tipa obračuna plata"),
            .kolone = {{QStringLiteral("TOP_NAZIV"), QStringLiteral("Naziv"), 3600}},
            .pretrage = {{.ime = "txtNaziv",
                          .polje = QStringLiteral("TOP_NAZIV"),
                          .nacin = IzborOkvir::Nacin::Doslovno}},
            .rastuceNajpre = true,
            .lista =
                [](IzborOkvir&) {
                    clsObracunPlata_BUS o;
                    o.IzlistajTOP();
                    return o.rsListaTOP;
                },
            .rezultati = {{"Top_Id", V::Ceo}, {"Top_NAZIV"}},
            .okvirPretrage = "Frame2",
            .okvirDugmadi = "Frame1"};
}

int IzaberiOsobeOD() {
    izbori::Opcije& o = izbori::opcije();
    o.lngBrojOpcija = 3;
    const char* const opcije[] = {"Radnici", "Osniva~i", "I radnici i osniva~i"};
    // The record is shared and holds five names; the last two are blanked so that names from an
    // earlier use don't remain.
    for (int i = 0; i < 5; ++i) o.naziv(i) = i < 3 ? QString::fromUtf8(opcije[i]) : QString();
    // Cleared before the dialog, so an earlier choice can't come back as this one's after a
    // cancel.
    o.lngOpcija = 0;
    izbori::Prikazi(o);
    return o.lngOpcija;
}

}  // namespace zorel
