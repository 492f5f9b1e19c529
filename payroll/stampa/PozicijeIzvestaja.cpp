// The statement positions' helpers of clsStampa: the firm's corrections by year and AOP code,
// whole thousands, and an amount read by its code.
#include "data/Tekst.h"
#include "data/Zaokruzi.h"
#include "ledger/konta/clsIspravkaPozicije.h"
#include "payroll/clsStampa.h"
#include "ui/report/OkvirStampe.h"

#include <QHash>
#include <QPair>

namespace zorel {
namespace {

using Kljuc = QPair<int, QString>;  // year, AOP code

// The corrections of the active firm by key, the first listed of a key only.
QHash<Kljuc, double> ispravke() {
    QHash<Kljuc, double> h;
    clsIspravkaPozicije ip;
    // When the corrections cannot be listed the map stays empty and the amounts go on uncorrected.
    if (!ip.Izlistaj() || !ip.rsLista.IsOpen()) return h;
    RecordSet l = ip.rsLista.Clone();
    for (l.MoveFirst(); !l.Eof(); l.MoveNext()) {
        const Kljuc k{int(okvirStampe::Broj(l, "Ip_Godina")), okvirStampe::Tekst(l, "Ip_AOP")};
        if (!h.contains(k)) h.insert(k, okvirStampe::Broj(l, "Ip_Ispravka"));
    }
    return h;
}

// Rounds to whole thousands but keeps the unit: 1,234,567 becomes 1234.567, then 1235, then
// 1,235,000.
double hiljade(double iznos) { return 1000 * ZaokruziNaParno(iznos / 1000, 0); }

// Adds the correction to the amount of the current row; without an entry for the key the field is
// not written.
void dodaj(RecordSet& rs, const char* polje, const QHash<Kljuc, double>& h, const Kljuc& k) {
    const auto i = h.constFind(k);
    if (i != h.cend()) rs.setValue(s(polje), okvirStampe::Broj(rs, polje) + *i);
}

// Works on both columns of the current row. Negative amounts become 0 after the rounding, so
// -1,600 turns into -2,000 and then 0.
void zaokruziINula(RecordSet& rs, bool zaokruziti) {
    for (const char* polje : {"Iznos_TG", "Iznos_PG"}) {
        double v = okvirStampe::Broj(rs, polje);
        if (zaokruziti) v = hiljade(v);
        if (v < 0) v = 0;
        rs.setValue(s(polje), v);
    }
}

// Compares codes without outer blanks and takes the first match; a code that no row has counts as
// 0, so a sum can go on.
double iznosPoAOP(const RecordSet& rs, const QString& aop, const char* polje) {
    RecordSet c = rs.Clone();  // its own cursor: the caller's row stays current
    const QString kod = aop.trimmed();
    for (c.MoveFirst(); !c.Eof(); c.MoveNext())
        if (okvirStampe::Tekst(c, "AOP").trimmed() == kod) return okvirStampe::Broj(c, polje);
    return 0;
}

}  // namespace

// Each column has its own year: for 2023 the Iznos_TG correction is looked up under 2023 and the
// Iznos_PG one under 2022. Full amounts skip the rounding, but negatives still become 0. The
// cursor ends past the last row.
void clsStampa::PrimeniIspravkePozicija(RecordSet& rs, int lngGodina, bool blnPuniIznosi) {
    const QHash<Kljuc, double> h = ispravke();
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        const QString aop = okvirStampe::Tekst(rs, "AOP").trimmed();
        dodaj(rs, "Iznos_TG", h, {lngGodina, aop});
        dodaj(rs, "Iznos_PG", h, {lngGodina - 1, aop});
        zaokruziINula(rs, !blnPuniIznosi);
    }
}

// Corrects Iznos_TG of the current row only, yet rounds both columns to thousands and clears their
// negatives. The corrections are read anew on each call.
void clsStampa::PrimeniIspravkuPozicije(RecordSet& rs, const QString& strAOP, int lngGodina) {
    if (rs.Eof() || rs.BOF()) return;
    dodaj(rs, "Iznos_TG", ispravke(), {lngGodina, strAOP.trimmed()});
    zaokruziINula(rs, true);
}

// Changes the unit itself, so 1,235,000 becomes 1235; a second call would divide again.
void clsStampa::PretvoriUHiljade(RecordSet& rs) {
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        for (const char* polje : {"Iznos_TG", "Iznos_PG"})
            rs.setValue(s(polje), ZaokruziNaParno(okvirStampe::Broj(rs, polje) / 1000, 0));
}

double clsStampa::DajIznosTGPoAOP(const RecordSet& rs, const QString& strAOP) {
    return iznosPoAOP(rs, strAOP, "Iznos_TG");
}

double clsStampa::DajIznosPGPoAOP(const RecordSet& rs, const QString& strAOP) {
    return iznosPoAOP(rs, strAOP, "Iznos_PG");
}

}  // namespace zorel
