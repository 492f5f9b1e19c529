/*
 * Turns payment-link rows into a link count and a text of invoice ordinals, for one cash-desk line
 * or keyed by line id for a document or a day. All three queries end in procitaj, which consumes
 * one line's run of rows.
 */
#include "finance/blagajna/RacuniBlagajne.h"

#include "core/Parametri.h"
#include "data/DBAccess.h"
#include "data/RecordSet.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "finance/uplate/clsUplate.h"

namespace zorel::RacuniBlagajne {
namespace {

QHash<int, Veze> poStavkama(RecordSet rs) {
    QHash<int, Veze> r;
    if (!rs.IsOpen()) return r;
    // No MoveNext here: procitaj leaves the set on the next line's first row. Rows of one Sblg_Id
    // must be adjacent, or a later run replaces the earlier entry.
    for (rs.MoveFirst(); !rs.Eof();) {
        const int sblg = rs.value(s("Sblg_Id")).toInt();
        r.insert(sblg, procitaj(rs));
    }
    return r;
}

}  // namespace

// Trimming drops the previous trailing space: UR 12 then IR 7 gives "UR- 12IR- 7 ".
void dodaj(QString& racun, const QString& prefiks, const QVariant& redBr) {
    if (redBr.isNull()) return;
    const qint64 n = qRound64(redBr.toDouble());
    racun = racun.trimmed() + prefiks + (n >= 0 ? s(" ") : QString()) + QString::number(n) + s(" ");
}

Veze procitaj(RecordSet& veze) {
    Veze v;
    const int iStavke = veze.indeksPolja(s("Sblg_Id"));
    const QVariant sblg = iStavke >= 0 && !veze.Eof() ? veze.value(iStavke) : QVariant();
    for (; !veze.Eof(); veze.MoveNext()) {
        // Without an Sblg_Id field the whole set counts as one line.
        if (iStavke >= 0 && veze.value(iStavke) != sblg) break;
        // Counted even when both ordinals are null.
        ++v.broj;
        dodaj(v.racun, s("UR-"), veze.value(s("Zur_Red_Br")));
        dodaj(v.racun, s("IR-"), veze.value(s("Zir_Red_Br")));
    }
    return v;
}

Veze ZaStavku(int sblgId) {
    clsUplate u;
    u.IzlistajPoBlagajni(sblgId);
    if (!u.rsLista.IsOpen()) return {};
    RecordSet rs = u.rsLista.Clone();
    rs.MoveFirst();
    return procitaj(rs);
}

QHash<int, Veze> ZaDokument(int zblgId) {
    DBAccess dba;
    return poStavkama(dba.RunSPReturnRS(s("s_Uplate_Lista_Po_Dokumentu_Blagajne"),
                                        {parametri::ceo("@ZblgId", zblgId)}));
}

QHash<int, Veze> ZaDan(const QDateTime& dan, bool bonova) {
    DBAccess dba;
    return poStavkama(dba.RunSPReturnRS(s("s_Uplate_Lista_Po_Danu_Blagajne"),
                                        {parametri::firma(), parametri::datum("@Datum", dan),
                                         parametri::logicki("@BlagajnaBonova", bonova)}));
}

}  // namespace zorel::RacuniBlagajne
