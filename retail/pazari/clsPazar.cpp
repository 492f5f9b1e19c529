#include "retail/pazari/clsPazar.h"

#include "core/PoziviClana.h"
#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/prijava/clsKorisnik_BUS.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/TehnickaGreska.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "masterdata/klasifikacija/clsPorez.h"
#include "retail/pazari/Pazari.h"

namespace zorel {
namespace {

const QString kIzvorPaz = QStringLiteral("BUS.Pazar");
const QString kNaslovPaz = QStringLiteral("Dnevni pazar");

// The row with the names of what it points to; the payment links' sum and latest statement
// date are added by the load, left empty by the list.
const char* kKolonePazara =
    "SELECT p.Paz_Id, p.Kom_Id, p.Tr_Id, p.Por_Id, p.Zlg_Id, p.Npl_Id, p.Smr_Id, p.Vpk_Id, "
    "p.Pj_Id, p.Paz_Red_Br, p.Paz_Datum, p.Paz_Nabavna_Vrednost, p.Paz_Vrednost, 0 AS Porez, "
    "p.Paz_Napomena, p.Paz_Proknjizeno_Fin, p.Paz_Kontrolni_Broj, p.Paz_Iz_Racuna, n.Npl_Naziv, "
    "n.Npl_Oznaka, l.Zlg_Naziv, t.Tr_Naziv, t.Tr_Oznaka, po.Por_Stopa, po.Por_Pozicija, "
    "l.Zlg_Nas_Lager, v.Vpk_Naziv, ";
const char* kSpojeviPazara =
    " sm.Smr_Naziv, sm.Smr_Oznaka, pj.Pj_Red_Br, pj.Pj_Naziv FROM Pazar p "
    "LEFT JOIN Nacin_Placanja n ON n.Npl_Id = p.Npl_Id LEFT JOIN Zag_Lag l ON l.Zlg_Id = p.Zlg_Id "
    "LEFT JOIN Tipovi_Roba t ON t.Tr_Id = p.Tr_Id LEFT JOIN Porezi po ON po.Por_Id = p.Por_Id "
    "LEFT JOIN Statusi_MLP_Racuna sm ON sm.Smr_Id = p.Smr_Id "
    "LEFT JOIN Vrste_Platnih_Kartica v ON v.Vpk_Id = p.Vpk_Id "
    "LEFT JOIN Poslovne_Jedinice pj ON pj.Pj_Id = p.Pj_Id ";
const char* kUplatePazara =
    "(SELECT SUM(u.Upl_Potrazuje) FROM Uplate u WHERE u.Paz_Id = p.Paz_Id) AS Siz_Potrazuje, "
    "(SELECT MAX(zi.Ziz_Datum) FROM Uplate u LEFT JOIN Stv_Izv si ON si.Siz_Id = u.Siz_Id "
    "LEFT JOIN Zag_Izv zi ON zi.Ziz_Id = si.Ziz_Id WHERE u.Paz_Id = p.Paz_Id) AS Ziz_Datum,";

QVariant idIliNull(int id) { return id > 0 ? QVariant(id) : QVariant(); }

QDateTime ponoc(const QDate& d) { return QDateTime(d, QTime(0, 0)); }

void aktivnostPaz(int vrsta, int id) {
    if (id > 0)
        clsKorisnik_BUS::deljeni().DodajKorisnickuAktivnost(s("Pazar"), vrsta, sesija().lngKorId,
                                                            id, QString());
}

// The control number as stored: a text, cut to its column's width.
QString kontrolniBroj(const QString& k) { return k.isNull() ? s("") : k.left(50); }

RecordSet praznaListaPazara() { return RecordSet::napravi({}); }

// A repeated ordinal refused, after the transaction: said once under the record's title.
int odbijenRedniBrojPaz() {
    modOpsti::PrikaziGresku(kNaslovPaz, RedniBroj::PorukaDuplikata());
    return 0;
}

}  // namespace

namespace Pazari {

RedniBroj::Opseg opsegRednogBroja(int godina, int pazId) {
    return {.tabela = s("Pazar"),
            .kolona = s("Paz_Red_Br"),
            .kolonaDatuma = s("Paz_Datum"),
            .godina = godina,
            .kljuc = s("Paz_Id"),
            .id = pazId,
            .uslov = s("Paz_Red_Br > 0")};
}

RecordSet lista(int zlgId, const UslovPazara& u) {
    QString sql = QLatin1String(kKolonePazara) + s("NULL AS Siz_Potrazuje, NULL AS Ziz_Datum,") +
                  QLatin1String(kSpojeviPazara) +
                  s("WHERE p.Paz_Za_Uplatu = 0 AND p.Kom_Id = :KomId AND (p.Zlg_Id = :ZlgId OR "
                    ":ZlgId = 0)");
    Sql::Vezivanja v{{s("KomId"), sesija().lngKomId}, {s("ZlgId"), zlgId}};
    const auto id = [&](const std::optional<int>& x, const char* kolona, const char* ime) {
        if (!x) return;
        sql += s(" AND COALESCE(p.") + QLatin1String(kolona) + s(", 0) = :") + QLatin1String(ime);
        v.push_back({QLatin1String(ime), *x});
    };
    id(u.zlgId, "Zlg_Id", "UZlg");
    id(u.trId, "Tr_Id", "UTr");
    id(u.porId, "Por_Id", "UPor");
    id(u.smrId, "Smr_Id", "USmr");
    id(u.nplId, "Npl_Id", "UNpl");
    id(u.pjId, "Pj_Id", "UPj");
    id(u.vpkId, "Vpk_Id", "UVpk");
    if (u.dan) {
        sql += s(" AND p.Paz_Datum >= :DanOd AND p.Paz_Datum < :DanDo");
        v.push_back({s("DanOd"), ponoc(*u.dan)});
        v.push_back({s("DanDo"), ponoc(u.dan->addDays(1))});
    }
    return Sql::upit(modBaza::cnBaza(), sql + s(" ORDER BY p.Paz_Id"), v);
}

}  // namespace Pazari

clsPazar::clsPazar() : rsLista(praznaListaPazara()) {}

clsPazar::~clsPazar() { modStandardneFunkcije::ZatvoriRs(rsLista); }

bool clsPazar::PostaviInicijalneVrednosti(int /*lngZlgId*/) {
    return modOpsti::Tiho(kIzvorPaz, "PostaviInicijalneVrednosti", false, [&] {
        lngRbr = lngPredlozeniRedBr =
            modStandardneFunkcije::DajSledeciBroj(s("Pazar"), s("Paz_Red_Br"));
        datDatum = ponoc(Sat::danas());
        return true;
    });
}

bool clsPazar::PostaviSvojstva(int pazId) {
    return modOpsti::Tiho(kIzvorPaz, "PostaviSvojstva", false, [&] {
        const RecordSet rs =
            Sql::upit(modBaza::cnBaza(),
                      QLatin1String(kKolonePazara) + QLatin1String(kUplatePazara) +
                          QLatin1String(kSpojeviPazara) + s("WHERE p.Paz_Id = :Id"),
                      {{s("Id"), pazId}});
        if (rs.Eof()) return false;
        using namespace modStandardneFunkcije;
        const auto polje = [&](const char* k) { return rs.value(QLatin1String(k)); };
        // These four are taken as they are: a Null fails the load where it stands.
        const auto obavezno = [&](const char* k) {
            const QVariant v = polje(k);
            if (v.isNull()) throw Greska(kIzvorPaz, s("PostaviSvojstva"));
            return v;
        };
        const auto ceo = [&](const char* k) { return int(DajBrojPolja(polje(k))); };
        lngPazId = ceo("Paz_Id");
        lngZlgId = ceo("Zlg_Id");
        strZlg = DajTekstPolja(polje("Zlg_Naziv"));
        lngTrId = ceo("Tr_Id");
        strTr = DajTekstPolja(polje("Tr_Naziv"));
        strTrOznaka = DajTekstPolja(polje("Tr_Oznaka"));
        lngNplId = ceo("Npl_Id");
        strNpl = DajTekstPolja(polje("Npl_Naziv"));
        strNplOznaka = DajTekstPolja(polje("Npl_Oznaka"));
        lngVpkId = ceo("Vpk_Id");
        strVpk = DajTekstPolja(polje("Vpk_Naziv"));
        lngPorId = ceo("Por_Id");
        dblStopa = DajBrojPolja(polje("Por_Stopa"));
        strPorPozicija = DajTekstPolja(polje("Por_Pozicija"));
        lngRbr = int(DajBrojPolja(obavezno("Paz_Red_Br")));
        datDatum = DajDatumPolja(obavezno("Paz_Datum"));
        dblNabavnaVrednost = DajBrojPolja(polje("Paz_Nabavna_Vrednost"));
        dblVrednost = DajBrojPolja(polje("Paz_Vrednost"));
        datDatumUplate = DajDatumPolja(polje("Ziz_Datum"));
        dblIznosUplate = DajBrojPolja(polje("Siz_Potrazuje"));
        blnProknjizenoFin = DajLogickoPolja(obavezno("Paz_Proknjizeno_Fin"));
        strKontrolniBroj = DajTekstPolja(polje("Paz_Kontrolni_Broj"));
        lngSmrId = int(DajBrojPolja(obavezno("Smr_Id")));
        strSmrNaziv = DajTekstPolja(polje("Smr_Naziv"));
        strSmrOznaka = DajTekstPolja(polje("Smr_Oznaka"));
        lngPjId = ceo("Pj_Id");
        strPjNaziv = DajTekstPolja(polje("Pj_Naziv"));
        lngPjRedBr = ceo("Pj_Red_Br");
        strNapomena = DajTekstPolja(polje("Paz_Napomena"));
        return true;
    });
}

void clsPazar::NapuniListu(int zlgId, const UslovPazara& uslov) {
    try {
        rsLista = Pazari::lista(zlgId, uslov);
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(kNaslovPaz, s("Gre{ka pri osve`avanju."));
    }
}

void clsPazar::NapuniListuZaRekapitulaciju(int zlgId, const QDate& od, const QDate& do_) {
    const auto zbir = [](const char* uslov, const char* ime) -> QString {
        return s(", SUM(CASE WHEN ") + QLatin1String(uslov) + s(" THEN p.Paz_Vrednost END) AS ") +
               QLatin1String(ime);
    };
    // The tax the takings hold, by the class of the rate: the general and the special one.
    const QString klasa = clsPorez::SqlKlasa(s("po.Por_Stopa"));
    const auto porez = [&](clsPorez::KlasaStope k, const char* ime) -> QString {
        return s(", SUM(CASE WHEN ") + klasa + s(" = ") + QString::number(int(k)) +
               s(" THEN p.Paz_Vrednost * po.Por_Stopa / (100 + po.Por_Stopa) END) AS ") +
               QLatin1String(ime);
    };
    const QString sql = s("SELECT p.Paz_Datum AS Datum, SUM(p.Paz_Vrednost) AS Iznos") +
                        zbir("p.Npl_Id = 1", "Virman") + zbir("p.Npl_Id = 2", "Cek") +
                        zbir("p.Npl_Id = 3", "Kartica") + zbir("p.Npl_Id = 4", "Gotovina") +
                        zbir("p.Smr_Id = 2", "Reprezentacija") + zbir("p.Smr_Id = 3", "Povrat") +
                        zbir("p.Smr_Id = 4", "Fiskalni_Racun") + zbir("p.Smr_Id = 5", "Storno") +
                        porez(clsPorez::KlasaStope::Opsta, "Porez_18") +
                        porez(clsPorez::KlasaStope::Posebna, "Porez_8") +
                        s(" FROM Pazar p LEFT JOIN Porezi po ON po.Por_Id = p.Por_Id WHERE "
                          "p.Zlg_Id = :ZlgId AND p.Paz_Datum >= :Od AND p.Paz_Datum < :Do "
                          "GROUP BY p.Paz_Datum ORDER BY p.Paz_Datum");
    try {
        rsLista = Sql::upit(
            modBaza::cnBaza(), sql,
            {{s("ZlgId"), zlgId}, {s("Od"), ponoc(od)}, {s("Do"), ponoc(do_.addDays(1))}});
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(kNaslovPaz, s("Gre{ka pri osve`avanju."));
    }
}

bool clsPazar::proveri() const {
    if (lngRbr == 0) {
        modOpsti::PrikaziGresku(kNaslovPaz, s("Redni broj je obavezan za unos!"));
        return false;
    }
    if (!datDatum.isValid() || datDatum.date() <= modStandardneFunkcije::NultiDan()) {
        modOpsti::PrikaziGresku(kNaslovPaz, s("Datum je obavezan za unos!"));
        return false;
    }
    return true;
}

// In the caller's transaction, with the ordinal given under the lock of the row's year: the
// collecting row of the same year is looked for and made under that lock too.
int clsPazar::dodaj(int redBr) {
    const QSqlDatabase db = modBaza::cnBaza();
    const int komId = sesija().lngKomId;
    const QString kontrolni = kontrolniBroj(strKontrolniBroj);
    const int id =
        Sql::skalar(db,
                    s("INSERT INTO Pazar (Kom_Id, Zlg_Id, Npl_Id, Tr_Id, Pj_Id, Vpk_Id, Por_Id, "
                      "Smr_Id, Paz_Red_Br, Paz_Datum, Paz_Nabavna_Vrednost, Paz_Vrednost, "
                      "Paz_Kontrolni_Broj) VALUES (:KomId, :ZlgId, :NplId, :TrId, :PjId, :VpkId, "
                      ":PorId, :SmrId, :RedBr, :Datum, :Nabavna, :Vrednost, :Kontrolni) "
                      "RETURNING Paz_Id"),
                    {{s("KomId"), komId},
                     {s("ZlgId"), idIliNull(lngZlgId)},
                     {s("NplId"), idIliNull(lngNplId)},
                     {s("TrId"), idIliNull(lngTrId)},
                     {s("PjId"), idIliNull(lngPjId)},
                     {s("VpkId"), idIliNull(lngVpkId)},
                     {s("PorId"), lngPorId},
                     {s("SmrId"), lngSmrId > 0 ? lngSmrId : 1},
                     {s("RedBr"), redBr},
                     {s("Datum"), datDatum},
                     {s("Nabavna"), ZaokruziNaParno(dblNabavnaVrednost, 2)},
                     {s("Vrednost"), ZaokruziNaParno(dblVrednost, 2)},
                     {s("Kontrolni"), kontrolni}})
            .toInt();
    if (id <= 0) throw Greska(kIzvorPaz, s("Dodaj"));
    aktivnostPaz(1, id);
    if (lngSmrId == Pazari::kStatusAvansa) return id;
    // The collecting row of the key and the year; "none" (0 or less) matches only none.
    const int godina = datDatum.date().year();
    const Sql::Vezivanja kljuc{{s("KomId"), komId},
                               {s("ZlgId"), std::max(lngZlgId, 0)},
                               {s("PjId"), std::max(lngPjId, 0)},
                               {s("NplId"), std::max(lngNplId, 0)},
                               {s("TrId"), std::max(lngTrId, 0)},
                               {s("PorId"), lngPorId},
                               {s("GodOd"), ponoc(QDate(godina, 1, 1))},
                               {s("GodDo"), ponoc(QDate(godina + 1, 1, 1))}};
    const QVariant zbirni = Sql::skalar(
        db,
        s("SELECT Paz_Id FROM Pazar WHERE Kom_Id = :KomId AND COALESCE(Zlg_Id, 0) = :ZlgId AND "
          "COALESCE(Pj_Id, 0) = :PjId AND COALESCE(Npl_Id, 0) = :NplId AND COALESCE(Tr_Id, 0) = "
          ":TrId AND Por_Id = :PorId AND Paz_Za_Uplatu <> 0 AND Paz_Datum >= :GodOd AND "
          "Paz_Datum < :GodDo"),
        kljuc);
    if (zbirni.isNull())
        Sql::izvrsi(
            db,
            s("INSERT INTO Pazar (Kom_Id, Zlg_Id, Pj_Id, Npl_Id, Tr_Id, Por_Id, Paz_Red_Br, "
              "Paz_Datum, Paz_Nabavna_Vrednost, Paz_Vrednost, Paz_Kontrolni_Broj, "
              "Paz_Za_Uplatu) VALUES (:KomId, :ZlgId, :PjId, :NplId, :TrId, :PorId, 0, "
              ":GodOd, NULL, 0, '', -1)"),
            {{s("KomId"), komId},
             {s("ZlgId"), idIliNull(lngZlgId)},
             {s("PjId"), idIliNull(lngPjId)},
             {s("NplId"), idIliNull(lngNplId)},
             {s("TrId"), idIliNull(lngTrId)},
             {s("PorId"), lngPorId},
             {s("GodOd"), ponoc(QDate(godina, 1, 1))}});
    return id;
}

void clsPazar::upisiNapomenu(int pazId, const std::optional<QString>& napomena) {
    if (!napomena) return;
    Sql::izvrsi(modBaza::cnBaza(), s("UPDATE Pazar SET Paz_Napomena = :N WHERE Paz_Id = :Id"),
                {{s("N"), napomena->isEmpty() ? QVariant() : QVariant(napomena->left(250))},
                 {s("Id"), pazId}});
}

int clsPazar::Dodaj(const std::optional<QString>& napomena) {
    if (!proveri()) return 0;
    try {
        Transakcija t;
        // Under the lock of the firm's year: a proposal another workstation took meanwhile
        // gives way to the next free ordinal, a typed one that is taken is refused.
        const bool predlog = lngPredlozeniRedBr <= 0 || lngRbr == lngPredlozeniRedBr;
        const std::optional<int> redBr = RedniBroj::UzmiIliOdbij(
            Pazari::opsegRednogBroja(datDatum.date().year()), lngRbr, predlog);
        if (!redBr) {
            t.Potvrdi();  // nothing written
            return odbijenRedniBrojPaz();
        }
        const int id = dodaj(*redBr);
        upisiNapomenu(id, napomena);
        t.Potvrdi();
        lngRbr = *redBr;
        lngPazId = id;
        return id;
    } catch (const std::exception& e) {
        if (RedniBroj::JeDuplikat(e)) return odbijenRedniBrojPaz();
        modOpsti::PrikaziOpisGreske(e);
        return -1;
    }
}

// An ordinal kept as it stands (a repeat an older database holds among them) stays: false. One
// changed, or moved into another year, must be free in the firm's year: true, or no value when
// another row holds it.
std::optional<bool> clsPazar::pomerenRedniBroj(int pazId) const {
    const RecordSet bio = Sql::upit(modBaza::cnBaza(),
                                    s("SELECT Paz_Red_Br, Paz_Datum FROM Pazar WHERE Paz_Id = :Id"),
                                    {{s("Id"), pazId}});
    if (bio.Eof()) return false;  // the write finds no row and says so
    using namespace modStandardneFunkcije;
    const QDateTime bioDatum = DajDatumPolja(bio.value(s("Paz_Datum")));
    const int godina = datDatum.date().year();
    if (int(DajBrojPolja(bio.value(s("Paz_Red_Br")))) == lngRbr && bioDatum.isValid() &&
        bioDatum.date().year() == godina)
        return false;
    if (!RedniBroj::UzmiIliOdbij(Pazari::opsegRednogBroja(godina, pazId), lngRbr, false))
        return std::nullopt;
    return true;
}

int clsPazar::izmeni(int pazId, bool izRacuna) {
    const int n = Sql::izvrsi(
        modBaza::cnBaza(),
        s("UPDATE Pazar SET Npl_Id = :NplId, Zlg_Id = :ZlgId, Tr_Id = :TrId, Pj_Id = :PjId, "
          "Vpk_Id = :VpkId, Por_Id = :PorId, Smr_Id = :SmrId, Paz_Red_Br = :RedBr, Paz_Datum = "
          ":Datum, Paz_Nabavna_Vrednost = :Nabavna, Paz_Vrednost = :Vrednost, "
          "Paz_Kontrolni_Broj = :Kontrolni") +
            (izRacuna ? s(", Paz_Iz_Racuna = -1") : QString()) + s(" WHERE Paz_Id = :Id"),
        {{s("NplId"), idIliNull(lngNplId)},
         {s("ZlgId"), idIliNull(lngZlgId)},
         {s("TrId"), idIliNull(lngTrId)},
         {s("PjId"), idIliNull(lngPjId)},
         {s("VpkId"), idIliNull(lngVpkId)},
         {s("PorId"), lngPorId},
         {s("SmrId"), lngSmrId},
         {s("RedBr"), lngRbr},
         {s("Datum"), datDatum},
         {s("Nabavna"), ZaokruziNaParno(dblNabavnaVrednost, 2)},
         {s("Vrednost"), ZaokruziNaParno(dblVrednost, 2)},
         {s("Kontrolni"), kontrolniBroj(strKontrolniBroj)},
         {s("Id"), pazId}});
    if (n != 1) throw Greska(kIzvorPaz, s("Izmeni"));
    aktivnostPaz(2, pazId);
    return pazId;
}

int clsPazar::Izmeni(int pazId, const std::optional<QString>& napomena) {
    if (!proveri()) return 0;
    bool odbijen = false;
    const int id = modOpsti::Tiho(kIzvorPaz, "Izmeni", -1, [&] {
        try {
            Transakcija t;
            const std::optional<bool> pomeren = pomerenRedniBroj(pazId);
            if (!pomeren) {
                t.Potvrdi();  // nothing written
                odbijen = true;
                return 0;
            }
            const int r = izmeni(pazId, false);
            // A repeat an upgrade kept, moved to a free ordinal, is one the index guards again.
            RedniBroj::OcistiPonovljene(s("Pazar"), s("Paz_Id"), r,
                                        {{*pomeren, s("Paz_Red_Br_Ponovljen")}});
            upisiNapomenu(r, napomena);
            t.Potvrdi();
            return r;
        } catch (const std::exception& e) {
            if (!RedniBroj::JeDuplikat(e)) throw;
            odbijen = true;
            return 0;
        }
    });
    return odbijen ? odbijenRedniBrojPaz() : id;
}

void clsPazar::IzmeniRedniBroj(int pazId, int rbr) {
    // The mark of a kept repeat goes with the same write (one statement a row: a renumbering
    // writes thousands), so that the index guards the new ordinal.
    const int n = Sql::izvrsi(modBaza::cnBaza(),
                              s("UPDATE Pazar SET Paz_Red_Br = :RedBr, Paz_Red_Br_Ponovljen = 0 "
                                "WHERE Paz_Id = :Id"),
                              {{s("RedBr"), rbr}, {s("Id"), pazId}});
    if (n != 1) throw Greska(kIzvorPaz, s("IzmeniRedniBroj"));
    aktivnostPaz(2, pazId);
}

void clsPazar::brisi(int pazId) {
    Sql::izvrsi(modBaza::cnBaza(), s("DELETE FROM Pazar WHERE Paz_Id = :Id"), {{s("Id"), pazId}});
    aktivnostPaz(3, pazId);
}

bool clsPazar::Brisi(int pazId) {
    return modOpsti::Tiho(kIzvorPaz, "Brisi", false, [&] {
        Transakcija t;
        brisi(pazId);
        t.Potvrdi();
        return true;
    });
}

}  // namespace zorel
