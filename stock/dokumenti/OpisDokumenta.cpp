/*
 * Keeps one descriptor per document code and hands each filled slot to the registry of its aspect;
 * odjavi goes through the same slots to take the entries out again. Booking values travel as typed
 * rows: citajKnjizneVrednosti calls the code's source directly, while a catalogue procedure turns
 * the same rows into a record set for callers by name. izSkupa goes the other way, from a set to
 * rows. The column order of koloneVrednosti is shared by the functions that make and fill a set,
 * so they must change together.
 */
#include "stock/dokumenti/OpisDokumenta.h"

#include "core/modStandardneFunkcije.h"
#include "data/DBAccess.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Upisnik.h"

namespace zorel::dokumenti {
namespace {

// Built on the first call, so a registration made while other static objects are being set up
// already finds it ready.
Upisnik<QString, OpisDokumenta, kljuc::Obrezan>& opisi() {
    static Upisnik<QString, OpisDokumenta, kljuc::Obrezan> r(s("Opis dokumenta"));
    return r;
}

// An id of 0 or below is stored as Null, and brojVrednosti brings it back as 0: 7 stays 7, while 0
// goes out as Null and returns as 0.
QVariant idVrednosti(int v) { return v > 0 ? QVariant(v) : QVariant(); }

// A negative index stands for a column the set does not have; it gives 0 and the set is not read.
int brojVrednosti(const RecordSet& rs, int i) {
    return i < 0 ? 0 : int(modStandardneFunkcije::DajBrojPolja(rs.value(i)));
}

// The catalogue procedure of the code's booking values; the name stays in the catalogue after
// odjavi, answering an empty set.
void napraviProceduru(const QString& kod, IzvorKnjiznihVrednosti izvor) {
    // The procedure holds its own copy of the source, so it does not depend on the descriptor
    // object. The rows are read on the connection of the call, p.db().
    KatalogProcedura::zameni(imeProcedure(kod), [izvor = std::move(izvor)](PozivProcedure& p) {
        RecordSet rs = prazanSkupVrednosti();
        for (const KnjiznaVrednost& v : izvor(p.db(), p.pInt(s("@Id")))) dodajVrednost(rs, v);
        rs.zavrsiUcitavanje();
        p.vratiSkup(std::move(rs));
    });
}

}  // namespace

QString imeProcedure(const QString& kod) {
    const QString k = kod.trimmed();
    // The code becomes part of a procedure name, so only a plain name passes once trimmed: " IR "
    // gives "s_Dokument_IR_Knjizni_Elementi_Vrednosti_Lista".
    if (!Dijalekt::jeIme(k)) return QString();
    return s("s_Dokument_") + k + s("_Knjizni_Elementi_Vrednosti_Lista");
}

void registruj(OpisDokumenta opis) {
    const QString kod = opis.kod.trimmed();
    // Tested before the first registration, so a refused code leaves no entry behind.
    if (imeProcedure(kod).isEmpty())
        throw Greska(s("OpisDokumenta"), s("Neispravna oznaka dokumenta: ") + opis.kod);
    // The descriptor goes in first, so a code registered twice is refused here, before the other
    // registries are touched. It is passed on without a move because the slots are still read
    // below.
    opisi().registruj(kod, opis);
    if (opis.knjizenje) Knjizenje::registruj(kod, *opis.knjizenje);
    if (opis.knjizneVrednosti) napraviProceduru(kod, opis.knjizneVrednosti);
    if (opis.kartica) IzvoriKartice::registruj(kod, *opis.kartica);
    if (opis.popravka) PopravkeNivelacija::registruj(kod, *opis.popravka);
    if (opis.stavke) StavkeDokumenta::registruj(kod, *opis.stavke);
    if (opis.specifikacijaPDV) clsPorez::registrujSpecifikaciju(kod, opis.specifikacijaPDV);
    if (opis.pdv) clsPorez::registrujPDV(kod, *opis.pdv);
    if (opis.ciljUplate) CiljeviUplata::registruj(*opis.ciljUplate);
    if (opis.otvaranje) OtvaranjeDokumenta::registruj(kod, *opis.otvaranje);
    if (opis.deklaracija) {
        // Works on a copy, because the code in the declaration is overwritten with the trimmed
        // one; both are then registered under the same key.
        dokument::Opis d = *opis.deklaracija;
        d.kod = kod;
        dokument::prijavi(std::move(d));
    }
}

void odjavi(const QString& kod) {
    const OpisDokumenta* o = opisi().nadji(kod);
    if (!o) return;
    // The code is copied out, since o points into the registry entry that the last step removes.
    const QString k = o->kod.trimmed();
    if (o->knjizenje) Knjizenje::odjavi(k);
    if (o->knjizneVrednosti)
        KatalogProcedura::zameni(imeProcedure(k),
                                 [](PozivProcedure& p) { p.vratiSkup(prazanSkupVrednosti()); });
    if (o->kartica) IzvoriKartice::odjavi(k);
    if (o->popravka) PopravkeNivelacija::odjavi(k);
    if (o->stavke) StavkeDokumenta::odjavi(k);
    if (o->specifikacijaPDV) clsPorez::odjaviSpecifikaciju(k);
    if (o->pdv) clsPorez::odjaviPDV(k);
    // A payment target is keyed by its own oznaka, not by the document code.
    if (o->ciljUplate) CiljeviUplata::odjavi(o->ciljUplate->oznaka);
    if (o->otvaranje) OtvaranjeDokumenta::odjavi(k);
    if (o->deklaracija) dokument::odjavi(k);
    // Must stay last: every test above still reads the slots through o.
    opisi().odjavi(k);
}

const OpisDokumenta* nadji(const QString& kod) { return opisi().nadji(kod); }

QStringList kodovi() {
    QStringList r;
    for (const auto& [kod, opis] : opisi().unosi()) r << kod;
    return r;
}

QStringList koloneVrednosti(bool saKontima) {
    QStringList k{s("Element"), s("Vrednost"), s("Pl_Id"),  s("Fl_Id"),   s("Oj_Id"),  s("Tur_Id"),
                  s("Tr_Id"),   s("Por_Id"),   s("Zlg_Id"), s("Trac_Id"), s("Vbp_Id"), s("Rob_Id")};
    // The account columns come at the end, so the first twelve positions are the same in both
    // forms, which dodajVrednost relies on.
    if (saKontima) k << s("Kon_Id") << s("Kon_Id_Upotreba") << s("Lager");
    return k;
}

RecordSet prazanSkupVrednosti(bool saKontima) {
    QVector<PoljeDefinicija> polja;
    for (const QString& k : koloneVrednosti(saKontima)) {
        // Only these three names have a type of their own; any other column added to
        // koloneVrednosti becomes an integer.
        if (k == QLatin1String("Element"))
            polja.push_back({k, AdoTip::adVarWChar, 100});
        else if (k == QLatin1String("Vrednost"))
            polja.push_back({k, AdoTip::adDouble, 8});
        else if (k == QLatin1String("Lager"))
            polja.push_back({k, AdoTip::adBoolean, 1});
        else
            polja.push_back({k, AdoTip::adInteger, 4});
    }
    RecordSet rs = RecordSet::napravi(polja);
    // Rows added after this need another zavrsiUcitavanje, as napraviProceduru and izSkupa do.
    rs.zavrsiUcitavanje();
    return rs;
}

void dodajVrednost(RecordSet& rs, const KnjiznaVrednost& v) {
    // The values go in by position, so their order must follow koloneVrednosti exactly.
    QVector<QVariant> red{v.element,
                          v.vrednost,
                          idVrednosti(v.plId),
                          idVrednosti(v.flId),
                          idVrednosti(v.ojId),
                          idVrednosti(v.turId),
                          idVrednosti(v.trId),
                          idVrednosti(v.porId),
                          idVrednosti(v.zlgId),
                          idVrednosti(v.tracId),
                          idVrednosti(v.vbpId),
                          idVrednosti(v.robId)};
    // The field count tells the two forms apart: a set of 15 fields against 12 values gets the
    // three account values too. Lager is written as -1 or 0, and izSkupa takes any number but 0 as
    // true.
    if (rs.FieldCount() > red.size())
        red << idVrednosti(v.konId) << idVrednosti(v.konIdUpotreba) << QVariant(v.lager ? -1 : 0);
    rs.dodajRed(std::move(red));
}

VrednostiDokumenta izSkupa(RecordSet rs) {
    VrednostiDokumenta v;
    if (!rs.IsOpen()) return v;
    rs.zavrsiUcitavanje();  // rows added after the set was made
    // Columns are looked up by name, so a set with another column order, or without the account
    // columns, can be read as well.
    const int el = rs.indeksPolja(s("Element")), vr = rs.indeksPolja(s("Vrednost")),
              pl = rs.indeksPolja(s("Pl_Id")), fl = rs.indeksPolja(s("Fl_Id")),
              oj = rs.indeksPolja(s("Oj_Id")), tur = rs.indeksPolja(s("Tur_Id")),
              tr = rs.indeksPolja(s("Tr_Id")), por = rs.indeksPolja(s("Por_Id")),
              zlg = rs.indeksPolja(s("Zlg_Id")), trac = rs.indeksPolja(s("Trac_Id")),
              vbp = rs.indeksPolja(s("Vbp_Id")), rob = rs.indeksPolja(s("Rob_Id")),
              kon = rs.indeksPolja(s("Kon_Id")), upo = rs.indeksPolja(s("Kon_Id_Upotreba")),
              lag = rs.indeksPolja(s("Lager"));
    v.reserve(size_t(rs.RecordCount()));
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        KnjiznaVrednost x;
        if (el >= 0) x.element = rs.value(el).toString();
        x.vrednost = vr < 0 ? 0 : modStandardneFunkcije::DajBrojPolja(rs.value(vr));
        x.plId = brojVrednosti(rs, pl);
        x.flId = brojVrednosti(rs, fl);
        x.ojId = brojVrednosti(rs, oj);
        x.turId = brojVrednosti(rs, tur);
        x.trId = brojVrednosti(rs, tr);
        x.porId = brojVrednosti(rs, por);
        x.zlgId = brojVrednosti(rs, zlg);
        x.tracId = brojVrednosti(rs, trac);
        x.vbpId = brojVrednosti(rs, vbp);
        x.robId = brojVrednosti(rs, rob);
        x.konId = brojVrednosti(rs, kon);
        x.konIdUpotreba = brojVrednosti(rs, upo);
        x.lager = lag >= 0 && modStandardneFunkcije::DajBrojPolja(rs.value(lag)) != 0;
        v.push_back(std::move(x));
    }
    return v;
}

// An empty list and no list differ: the first is a document without booking values, the second a
// code without a source or a call that failed.
std::optional<VrednostiDokumenta> citajKnjizneVrednosti(const QString& kod, int id) {
    const OpisDokumenta* o = nadji(kod);
    if (!o || !o->knjizneVrednosti) return std::nullopt;
    // A copy, so the call does not depend on the descriptor staying registered while it runs.
    const IzvorKnjiznihVrednosti izvor = o->knjizneVrednosti;
    VrednostiDokumenta v;
    if (!DBAccess::PozoviKaoProceduru(imeProcedure(kod),
                                      [&](const QSqlDatabase& db) { v = izvor(db, id); }))
        return std::nullopt;
    return v;
}

// The SQL is put together once, when the source is made, and only the document id is bound per
// call. The left join keeps documents whose location has no Zag_Lag row, while the inner join to
// Porezi drops lines without a known rate. Two lines of one rate with bases 100 and 50 come out as
// one row with Osnovica 150.
clsPorez::IzvorSpecifikacije specifikacijaStavki(const SpecifikacijaStavki& sp) {
    const QString sql =
        s("SELECT p.Por_Id, p.Por_Opis, p.Por_Stopa, SUM(") + QLatin1String(sp.osnovica) +
        s(") AS Osnovica, SUM(") + QLatin1String(sp.iznos) + s(") AS Iznos FROM ") +
        QLatin1String(sp.stavke) + s(" s JOIN ") + QLatin1String(sp.zaglavlje) + s(" z ON z.") +
        QLatin1String(sp.kljuc) + s(" = s.") + QLatin1String(sp.kljuc) +
        s(" LEFT JOIN Zag_Lag l ON l.Zlg_Id = z.") + QLatin1String(sp.lager) +
        s(" JOIN Porezi p ON p.Por_Id = s.Por_Id WHERE s.") + QLatin1String(sp.kljuc) +
        s(" = :Id GROUP BY p.Por_Id, p.Por_Opis, p.Por_Stopa ORDER BY p.Por_Stopa");
    // The text is captured by value, because the returned function outlives this call.
    return [sql](const QSqlDatabase& db, int id) { return Sql::upit(db, sql, {{s("Id"), id}}); };
}

}  // namespace zorel::dokumenti
