/*
 * Brings exchange files into the main database in two ways. Access_UveziTabele and
 * Access_UveziTabelu copy rows under their own ids, parents first, over a link that UspostaviVezu
 * opened. The document imports open the file themselves, check its tables, settle the stock
 * location and then, in one transaction, make a new document whose articles, partners and code
 * lists are matched to local rows or created. File ids are translated through preslikano_, which
 * belongs to one file as the other caches do. red_ carries the line number into the messages of
 * the helpers.
 */
#include "exchange/clsUvoz.h"

#include "exchange/UvozPomocnici.h"

#include "core/ProveraUvoza.h"
#include "core/Sat.h"
#include "core/jezici/clsJezici.h"
#include "core/modBaza.h"
#include "core/modStandardneFunkcije.h"
#include "data/DatumPolja.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/OdlozenePoruke.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "data/Zaokruzi.h"
#include "data/modFont.h"
#include "masterdata/artikli/clsRoba.h"
#include "masterdata/artikli/clsSerijskiBrojevi.h"
#include "masterdata/klasifikacija/clsGrp.h"
#include "masterdata/klasifikacija/clsJM.h"
#include "masterdata/knjige/clsKnjige.h"
#include "masterdata/mesta/clsMesta.h"
#include "masterdata/organizacija/clsOprema.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "masterdata/sifarnici/clsDrzave.h"
#include "purchasing/povratnice/clsPovratnicaDobavljacu.h"
#include "purchasing/ulazne/clsSur.h"
#include "purchasing/ulazne/clsZur.h"
#include "sales/prijemnice/clsZak.h"
#include "stock/dokumenti/clsDokument.h"
#include "stock/interne/clsInternaPrijemnica.h"
#include "stock/lokacije/clsZLG.h"
#include "stock/modLager.h"
#include "stock/pozicije/clsSLG.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include "data/Tekst.h"

namespace zorel {
namespace msf = modStandardneFunkcije;
using namespace uvoz;

void clsUvoz::UspostaviVezu() {
    conAccess.Otvori(sesija().strAccessPath);
    // The table names kept by uFajlu belong to the previous file; clearing the flag makes the next
    // question read the list of this one.
    procitaneTabele_ = false;
}

void clsUvoz::UspostaviVezu(const QString& fajl) {
    // isFile is false for a folder as well as for a missing path, so both are refused before the
    // link is touched.
    if (!QFileInfo(fajl).isFile()) throw Greska(kIzvorUvoz, s("Fajl ne postoji: ") + fajl);
    conAccess.Otvori(fajl);
    procitaneTabele_ = false;
}

void clsUvoz::Access_UveziTabele(const QString& strIme, bool blnUvestiNadredjene) {
    const QString t = katalog_.Tabela(strIme);
    const QString kljucT = katalog_.Kljuc(t);
    if (!conAccess.db().tables().contains(t, Qt::CaseInsensitive))
        throw Greska(ProveraUvoza::kIzvor, s("Fajl nema tabelu ") + t + u'.');
    // Reads just the keys; uveziRed fetches each whole row afterwards. That way a row already
    // brought in as a parent of another goes through the same code as the rest.
    const RecordSet redovi = Sql::upit(conAccess.db(), s("SELECT ") + Dijalekt::navedi(kljucT) +
                                                           s(" FROM ") + Dijalekt::navedi(t));
    Transakcija tr;
    QSet<QString> upisane;
    red_ = 0;
    for (RecordSet r = redovi; !r.Eof(); r.MoveNext()) {
        ++red_;
        const double id =
            ProveraUvoza::Broj(red_, kljucT, r.value(0), ProveraUvoza::Opseg::NeNegativan);
        // Fresh for each row, while upisane runs through the whole table. A parent shared by two
        // rows is therefore visited twice, the second time as an update; upisane gathers the
        // tables that took an insert.
        QSet<QString> poseceni;
        uveziRed(t, qint64(id), poseceni, upisane);
    }
    (void)blnUvestiNadredjene;
    // Inserts carry ids from the file, so the identity of each table that took one is brought into
    // line; otherwise the next generated id could repeat an imported one. It is done before
    // Potvrdi, as part of the same transaction.
    for (const QString& u : upisane) Dijalekt::uskladiIdentitet(baza(), u, katalog_.Kljuc(u));
    tr.Potvrdi();
}

void clsUvoz::Access_UveziTabelu(const QString& strIme, int lngId, bool blnUvestiNadredjene) {
    (void)blnUvestiNadredjene;
    Transakcija tr;
    QSet<QString> poseceni, upisane;
    // A single row is reported as row 1, the same way the first row of a whole table is.
    red_ = 1;
    uveziRed(strIme, lngId, poseceni, upisane);
    for (const QString& u : upisane) Dijalekt::uskladiIdentitet(baza(), u, katalog_.Kljuc(u));
    tr.Potvrdi();
}

// Brings one row over under its own id, its parents before it. If row 7 refers to row 3 of another
// table, 3 is settled first: taken from the file, or accepted as it stands here when the file
// lacks it. When neither side has it, Greska stops the import.
void clsUvoz::uveziRed(const QString& tabela, qint64 id, QSet<QString>& poseceni,
                       QSet<QString>& upisane) {
    const QString t = katalog_.Tabela(tabela);
    const QString kljucT = katalog_.Kljuc(t);
    const QString oznaka = t.toLower() + u':' + QString::number(id);
    if (poseceni.contains(oznaka)) return;
    // Set before the parents are followed, so a row that refers to itself, or back to one already
    // on the path, ends the recursion here.
    poseceni.insert(oznaka);
    const QString uslov = s(" WHERE ") + Dijalekt::navedi(kljucT) + s(" = :Id");
    // A lambda, because the question comes up at one of two points: when the file lacks the row,
    // or just before the write to choose between UPDATE and INSERT.
    const auto imaOvde = [&] {
        return Sql::skalar(baza(), s("SELECT COUNT(*) FROM ") + Dijalekt::navedi(t) + uslov,
                           {{s("Id"), id}})
                   .toLongLong() > 0;
    };
    // A table the file lacks is handled like a row it lacks: the default RecordSet is not open,
    // and the row may still be found in this database.
    const bool tabelaUFajlu = conAccess.db().tables().contains(t, Qt::CaseInsensitive);
    const RecordSet red =
        tabelaUFajlu ? Sql::upit(conAccess.db(), s("SELECT * FROM ") + Dijalekt::navedi(t) + uslov,
                                 {{s("Id"), id}})
                     : RecordSet();
    if (!red.IsOpen() || red.Eof()) {
        // A row the file lacks stays as it is here; none here either stops the import.
        if (imaOvde()) return;
        throw Greska(ProveraUvoza::kIzvor, s("Red ") + QString::number(id) + s(" tabele ") + t +
                                               s(" nije ni u fajlu ni u bazi."));
    }
    for (const auto& [kolona, roditelj] : katalog_.Roditelji(t)) {
        // A reference column missing from the file, a null, and a value of zero or less all mean
        // that there is no parent to follow.
        if (red.indeksPolja(kolona) < 0) continue;
        const QVariant v = red.value(kolona);
        if (v.isNull()) continue;
        const double r = ProveraUvoza::Broj(red_, kolona, v, ProveraUvoza::Opseg::Konacan);
        if (r > 0) uveziRed(roditelj, qint64(r), poseceni, upisane);
    }
    // These columns are left out of the write. The key is the exception: its value from the file
    // is kept, so that references between imported rows stay valid.
    const QStringList numerisane = katalog_.Numerisane(t);
    const QHash<QString, int>& tipovi = tipoviKolona(Dijalekt::navedi(t));
    QStringList imena, mesta, izmene;
    Sql::Vezivanja v;
    for (const QString& k : katalog_.Kolone(t)) {
        const bool jeKljuc = k.compare(kljucT, Qt::CaseInsensitive) == 0;
        if (red.indeksPolja(k) < 0 || (!jeKljuc && numerisane.contains(k, Qt::CaseInsensitive)))
            continue;
        const QString m = s("k") + QString::number(v.size());
        imena << Dijalekt::navedi(k);
        mesta << u':' + m;
        if (!jeKljuc) izmene << Dijalekt::navedi(k) + s(" = :") + m;
        // The key is bound as the id already checked, not as the raw value from the file. Other
        // values pass through ZaKolonu with the type of the local column, looked up by its
        // upper-case name; adEmpty is passed when no type is known.
        v.push_back({m, jeKljuc
                            ? QVariant(id)
                            : ProveraUvoza::ZaKolonu(red_, k, red.value(k),
                                                     tipovi.value(k.toUpper(), AdoTip::adEmpty))});
    }
    if (imaOvde()) {
        if (izmene.isEmpty()) return;
        v.push_back({s("Id"), id});
        Sql::izvrsi(baza(),
                    s("UPDATE ") + Dijalekt::navedi(t) + s(" SET ") + izmene.join(s(", ")) + uslov,
                    v);
    } else {
        Sql::izvrsi(baza(),
                    s("INSERT INTO ") + Dijalekt::navedi(t) + s(" (") + imena.join(s(", ")) +
                        s(") VALUES (") + mesta.join(s(", ")) + u')',
                    v);
        // Updates are not recorded, since an id that was here before does not push the identity
        // forward.
        upisane.insert(t);
    }
}

// Answers from a set of lower-case names read once per file. Whoever opens another file has to
// clear procitaneTabele_, or the answers would still describe the old one.
bool clsUvoz::uFajlu(const char* tabela) {
    if (!procitaneTabele_) {
        tabeleUFajlu_.clear();
        for (const QString& ime : conAccess.db().tables()) tabeleUFajlu_.insert(ime.toLower());
        procitaneTabele_ = true;
    }
    return tabeleUFajlu_.contains(QString::fromLatin1(tabela).toLower());
}

// Binds :Id in each call; callers whose statement has no such placeholder pass an empty QVariant.
RecordSet clsUvoz::izFajla(const QString& sql, const QVariant& id) {
    return Sql::upit(conAccess.db(), sql, {{s("Id"), id}});
}

// Reads the whole table on first use and keeps a bookmark for each key, so a document of 500 lines
// reads Roba once and not 500 times. When a key occurs twice the first row stands. The result is a
// clone placed on the row but still holding the whole table, so callers read the current row and
// must not step through it.
RecordSet clsUvoz::redFajla(const char* tabela, const char* kljuc, qint64 id) {
    const QString ime = QLatin1String(tabela);
    auto t = tabeleFajla_.find(ime);
    if (t == tabeleFajla_.end()) {
        // The table is this class's own, checked with the file: never outside input.
        TabelaFajla nova{Sql::upit(conAccess.db(), s("SELECT * FROM ") + ime), {}};
        const int k = nova.redovi.indeksPolja(QLatin1String(kljuc));
        for (nova.redovi.MoveFirst(); !nova.redovi.Eof(); nova.redovi.MoveNext())
            if (!nova.poKljucu.contains(nova.redovi.value(k).toLongLong()))
                nova.poKljucu.insert(nova.redovi.value(k).toLongLong(), nova.redovi.bookmark());
        t = tabeleFajla_.insert(ime, std::move(nova));
    }
    const auto red = t->poKljucu.constFind(id);
    if (red == t->poKljucu.cend()) {
        // An unknown key gives a set without rows that has the table's columns, so callers can
        // test Eof() just as they would after a query.
        QVector<PoljeDefinicija> polja;
        for (int i = 0; i < t->redovi.FieldCount(); ++i) polja.push_back(t->redovi.definicija(i));
        RecordSet prazan = RecordSet::napravi(polja);
        prazan.zavrsiUcitavanje();
        return prazan;
    }
    RecordSet r = t->redovi.Clone();
    r.setBookmark(*red);
    return r;
}

// The pattern of the mapping methods: no id or no table gives 0, then come the remembered answer,
// the file's row, a local match and, failing that, an insert. If file country 4 matches local
// country 9, "Drzave:4" is kept as 9 and later references skip the queries. An id without a row in
// the file gives 0 and is not remembered.
int clsUvoz::drzava(int id) {
    if (id <= 0 || !uFajlu("Drzave")) return 0;
    const QString k = s("Drzave:") + QString::number(id);
    if (preslikano_.contains(k)) return preslikano_[k];
    RecordSet r = izFajla(s("SELECT * FROM Drzave WHERE Drz_Id = :Id"), id);
    if (r.Eof()) return 0;
    int lok = poNazivu_ ? nadji(s("SELECT MIN(Drz_Id) FROM Drzave WHERE Drz_NAZIV = :n"),
                                {{s("n"), tekst(r, "Drz_NAZIV")}})
                        : nadji(s("SELECT MIN(Drz_Id) FROM Drzave WHERE Drz_Oznaka = :o"),
                                {{s("o"), tekst(r, "Drz_Oznaka")}});
    if (lok <= 0) lok = upisi(r, s("Drzave"), s("Drz_Id"), {}, red_);
    return preslikano_[k] = lok;
}

// Name and postal code together identify a place, so two places of one name stay apart; COALESCE
// lets an empty code from the file match a null one here. With poNazivu_ the name alone decides.
// The country is settled when the place has to be made, not for one that is found.
int clsUvoz::mesto(int id) {
    if (id <= 0 || !uFajlu("Mesta")) return 0;
    const QString k = s("Mesta:") + QString::number(id);
    if (preslikano_.contains(k)) return preslikano_[k];
    RecordSet r = izFajla(s("SELECT * FROM Mesta WHERE Mes_Id = :Id"), id);
    if (r.Eof()) return 0;
    int lok =
        poNazivu_
            ? nadji(s("SELECT MIN(Mes_Id) FROM Mesta WHERE MES_NAZIV = :n"),
                    {{s("n"), tekst(r, "MES_NAZIV")}})
            : nadji(s("SELECT MIN(Mes_Id) FROM Mesta WHERE MES_NAZIV = :n AND "
                      "COALESCE(Mes_Postanski_Broj, '') = :p"),
                    {{s("n"), tekst(r, "MES_NAZIV")}, {s("p"), tekst(r, "Mes_Postanski_Broj")}});
    if (lok <= 0) {
        const int drz = drzava(r.value(s("Drz_Id")).toInt());
        lok = upisi(r, s("Mesta"), s("Mes_Id"),
                    {{s("Drz_Id"), drz > 0 ? QVariant(drz) : QVariant()}}, red_);
    }
    return preslikano_[k] = lok;
}

// Looks by tax number, then by name; with poNazivu_ the tax number is left aside. A partner found
// here is used unchanged, and its place is settled when it has to be made.
int clsUvoz::partner(int id) {
    if (id <= 0 || !uFajlu("Pravna_Lica")) return 0;
    const QString k = s("Pravna_Lica:") + QString::number(id);
    if (preslikano_.contains(k)) return preslikano_[k];
    RecordSet r = izFajla(s("SELECT * FROM Pravna_Lica WHERE Pl_Id = :Id"), id);
    if (r.Eof()) return 0;
    const QString pib = poNazivu_ ? QString() : tekst(r, "Pl_PIB");
    int lok = pib.isEmpty() ? 0
                            : nadji(s("SELECT MIN(Pl_Id) FROM Pravna_Lica WHERE Pl_PIB = :p"),
                                    {{s("p"), pib}});
    if (lok <= 0) lok = liceSaNazivom(tekst(r, "Pl_Naziv"));
    if (lok <= 0) {
        const int mes = mesto(r.value(s("Mes_Id")).toInt());
        QHash<QString, QVariant> zamene{{s("Mes_Id"), idIliNull(mes)}};
        // A code that is empty or taken here gives way to the next free one (codes are unique).
        const QString sifra = tekst(r, "Pl_Sifra");
        if (sifra.isEmpty() || nadji(s("SELECT MIN(Pl_Id) FROM Pravna_Lica WHERE Pl_Sifra = :s"),
                                     {{s("s"), sifra}}) > 0)
            zamene[s("Pl_Sifra")] = msf::DajSledecuSifru(s("Pravna_Lica"), s("Pl_Sifra"), {}, 5,
                                                         QString(), QString(), s("0"), true);
        // The subkind is taken over where this database has it.
        const int vpr = polje(r, "Vpr_Id").toInt();
        if (poNazivu_ && vpr > 0)
            zamene[s("Vpr_Id")] = idIliNull(
                nadji(s("SELECT MIN(Vpr_Id) FROM Podvrste_Pravnih_Lica WHERE Vpr_Id = :v"),
                      {{s("v"), vpr}}));
        lok = upisi(r, s("Pravna_Lica"), s("Pl_Id"), zamene, red_);
        // When the names have been read already, the new partner has to join them, so that another
        // file partner with the same name can find it and is not made a second time.
        if (ucitanaLica_) licaPoNazivu_.insert(tekst(r, "Pl_Naziv"), lok);
    }
    return preslikano_[k] = lok;
}

// Matches by mark. Unlike drzava and mesto it does not ask uFajlu first, so for an id above 0 the
// file has to have Jedinice_Mere.
int clsUvoz::jedinica(int id) {
    if (id <= 0) return 0;
    const QString k = s("Jedinice_Mere:") + QString::number(id);
    if (preslikano_.contains(k)) return preslikano_[k];
    RecordSet r = izFajla(s("SELECT * FROM Jedinice_Mere WHERE Jm_Id = :Id"), id);
    if (r.Eof()) return 0;
    int lok = nadji(s("SELECT MIN(Jm_Id) FROM Jedinice_Mere WHERE Jm_Oznaka = :o"),
                    {{s("o"), tekst(r, "Jm_Oznaka")}});
    if (lok <= 0) lok = upisi(r, s("Jedinice_Mere"), s("Jm_Id"), {}, red_);
    return preslikano_[k] = lok;
}

// Names are compared within the active firm, and a new group is given to that firm whatever Kom_Id
// the file's row holds.
int clsUvoz::grupa(int id) {
    if (id <= 0) return 0;
    const QString k = s("Grupe_Roba:") + QString::number(id);
    if (preslikano_.contains(k)) return preslikano_[k];
    RecordSet r = izFajla(s("SELECT * FROM Grupe_Roba WHERE Grp_Id = :Id"), id);
    if (r.Eof()) return 0;
    int lok = nadji(s("SELECT MIN(Grp_Id) FROM Grupe_Roba WHERE Kom_Id = :k AND Grp_Naziv = :n"),
                    {{s("k"), sesija().lngKomId}, {s("n"), tekst(r, "Grp_Naziv")}});
    if (lok <= 0)
        lok = upisi(r, s("Grupe_Roba"), s("Grp_Id"), {{s("Kom_Id"), sesija().lngKomId}}, red_);
    return preslikano_[k] = lok;
}

// An article missing from the file raises an error where a missing code-list row gives 0, because
// a line cannot stand without its article. The match is by code within the active firm; a found
// article stays as it is, and unit and group are settled for a new one.
int clsUvoz::roba(int id) {
    const QString k = s("Roba:") + QString::number(id);
    if (preslikano_.contains(k)) return preslikano_[k];
    RecordSet r = izFajla(s("SELECT * FROM Roba WHERE Rob_Id = :Id"), id);
    if (r.Eof()) throw Greska(kIzvorUvoz, s("Artikal stavke nije u fajlu."));
    int lok = nadji(s("SELECT MIN(Rob_Id) FROM Roba WHERE Kom_Id = :k AND Rob_Sifra = :s"),
                    {{s("k"), sesija().lngKomId}, {s("s"), tekst(r, "Rob_Sifra")}});
    if (lok <= 0) {
        const int jm = jedinica(r.value(s("Jm_Id")).toInt());
        const int grp = grupa(r.value(s("Grp_Id")).toInt());
        lok = upisi(r, s("Roba"), s("Rob_Id"),
                    {{s("Kom_Id"), sesija().lngKomId},
                     {s("Jm_Id"), jm > 0 ? QVariant(jm) : QVariant()},
                     {s("Grp_Id"), grp > 0 ? QVariant(grp) : QVariant()}},
                    red_);
    }
    return preslikano_[k] = lok;
}

// A positive ordinal has to name an existing location. Zero or less asks for the default, and when
// there is none the error comes after podrazumevaniLager has set blnTrebaLager.
int clsUvoz::lager(int rbr) {
    if (rbr > 0) {
        const int id = clsZLG().NadjiZlgIdPoRednomBroju(rbr, false, 0);
        if (id > 0) return id;
        throw Greska(kIzvorUvoz, s("Nema lagera rednog broja ") + QString::number(rbr) + u'.');
    }
    const int id = podrazumevaniLager();
    if (id <= 0) throw Greska(kIzvorUvoz, s("Lager nije izabran."));
    return id;
}

// Turns the missing default into a quiet 0, so the import returns and uveziSaIzborom can read
// blnTrebaLager. With ordinal 0 and no default the result is 0; with ordinal 5 and no such
// location the error goes on to the caller.
int clsUvoz::lagerUvoza(int rbr) {
    try {
        return lager(rbr);
    } catch (const Greska&) {
        if (rbr == 0) return 0;
        throw;
    }
}

// A default from modLager wins over the user's choice. Without one, a first run with lngZlgIzabran
// at 0 sets blnTrebaLager and returns 0; the second run, with location 3 chosen, clears the flag
// and returns 3. uveziSaIzborom depends on exactly this pair.
int clsUvoz::podrazumevaniLager() {
    const QString jedini = modLager::DajPodrazumevaniZlgId();
    if (!jedini.isEmpty()) return jedini.toInt();
    blnTrebaLager = lngZlgIzabran <= 0;
    return lngZlgIzabran;
}

// Turns the sender's outgoing invoice into an incoming one here, reading the header with the
// lowest Zir_Id and its lines. The result is the new document's id, or 0 when the path is empty,
// when strPitanje holds a question, or when no location is settled.
int clsUvoz::Access_UveziIzlazniRacun(const QString& fajl, int lngRbrLagera) {
    if (fajl.isEmpty()) return 0;
    otvoriFajlUvoza(fajl);
    strNaslovPitanja.clear();
    strPitanje.clear();
    // Columns read straight through value() are required here. Zir_Vrednost and Zir_Porez, read
    // through polje, are not in the list.
    proveriFajlUvoza(
        conAccess.db(),
        {{"Zi_Rac", {s("Zir_Id"), s("Zir_Br_Dok"), s("Zir_Datum")}},
         {"Si_Rac", {s("Zir_Id"), s("Sir_Id"), s("Rob_Id"), s("Sir_Kolicina"), s("Sir_Cena")}},
         {"Komitenti", {s("Pl_Id")}},
         {"Roba", {s("Rob_Id"), s("Rob_Sifra")}}},
        s("izlazni ra~un"));
    const RecordSet z = izFajla(s("SELECT * FROM Zi_Rac ORDER BY Zir_Id"), QVariant());
    if (z.Eof()) throw Greska(kIzvorUvoz, s("U fajlu nema izlaznog ra~una."));
    const RecordSet firma = izFajla(s("SELECT Pl_Id FROM Komitenti ORDER BY Kom_Id"), QVariant());
    if (firma.Eof()) throw Greska(kIzvorUvoz, s("U fajlu nema firme koja je izdala ra~un."));
    // An invoice to another buyer than this firm (by tax number) only when the user says so.
    if (!blnPotvrdjeno) {
        const RecordSet kupac =
            redAkoIma("Pravna_Lica", "Pl_Id", qint64(msf::DajBrojPolja(polje(z, "Pl_Id"))));
        const QString pib = ima(kupac) ? tekst(kupac, "Pl_PIB") : QString();
        const QString nas =
            msf::DajTekstPolja(Sql::skalar(baza(),
                                           s("SELECT p.Pl_PIB FROM Pravna_Lica p JOIN "
                                             "Komitenti k ON k.Pl_Id = p.Pl_Id WHERE "
                                             "k.Kom_Id = :k"),
                                           {{s("k"), sesija().lngKomId}}))
                .trimmed();
        // An empty tax number or a missing buyer row leads to the question too, since neither
        // shows that the invoice is meant for this firm. Nothing has been written by now; the
        // caller asks the user and may run the import again with blnPotvrdjeno set.
        if (pib.isEmpty() || pib != nas) {
            strNaslovPitanja = s("Ulazni ra~un");
            strPitanje = s("Ra~un u fajlu nije izdat ovoj firmi. Uvesti ga ipak?");
            return 0;
        }
    }
    const int zlg = lagerUvoza(lngRbrLagera);
    if (zlg == 0) return 0;  // no location chosen: nothing is made, nothing said
    using ProveraUvoza::Opseg;
    // Serial number movements are booked below under this kind, UR, because the line they belong
    // to is an incoming one here, although the exporting side selects them under IR.
    const int dokUR = clsDokument().NadjiPoOznaci(s("UR"));
    // One transaction: a refused number or a class's refusal leaves nothing behind; the
    // classes' messages are shown once it has ended.
    Poruke::OdlozenePoruke poruke;
    // Declared after poruke and therefore destroyed before it, also when an exception unwinds the
    // stack. That order is what keeps the held messages back until the transaction is over.
    Transakcija t;
    red_ = 0;
    clsZur zur;
    bool ino = false;
    if (!zur.PostaviInicijalneVrednosti(ino))
        throw Greska(kIzvorUvoz, s("Ulazni ra~un nije pripremljen."));
    const QDateTime danas = Sat::danas().startOfDay();
    zur.lngZlgId = zlg;
    // The supplier is the legal person of the issuing firm, read from Komitenti. The Pl_Id in
    // Zi_Rac is the buyer and was needed for the question above.
    zur.lngPlId = PartnerPoKljucevima(int(msf::DajBrojPolja(firma.value(0))));
    zur.lngFlId = 0;
    zur.strBrdok = tekst(z, "Zir_Br_Dok");
    zur.datDatum = ProveraUvoza::Datum(0, s("Zir_Datum"), z.value(s("Zir_Datum")));
    zur.datValuta = datumReda(z, 0, "Zir_Valuta");
    zur.datDatumKnjizenja = zur.datDatumPDV = danas;
    // The file's value and VAT stand until the lines' totals replace them.
    zur.dblVrednost =
        ProveraUvoza::Broj(0, s("Zir_Vrednost"), polje(z, "Zir_Vrednost"), Opseg::Konacan);
    zur.dblPorez = ProveraUvoza::Broj(0, s("Zir_Porez"), polje(z, "Zir_Porez"), Opseg::Konacan);
    zur.blnPDV = msf::DajLogickoPolja(polje(z, "Zir_Ima_Porez"));
    zur.strNapomena = tekst(z, "Zir_Napomena");
    zur.dblKurs = 0;
    // The header is saved before the lines because each line is stored under its id.
    const int zurId = zur.Dodaj();
    if (zurId <= 0) throw Greska(kIzvorUvoz, s("Ulazni ra~un nije upisan."));
    RecordSet st = izFajla(s("SELECT * FROM Si_Rac WHERE Zir_Id = :Id ORDER BY Sir_Red_Br, Sir_Id"),
                           z.value(s("Zir_Id")));
    // Declared outside the loop and passed to the check of each line; it is not saved with the
    // document.
    double ukupno = 0;
    // A member, not a local counter, so the mapping methods called from the loop report the same
    // line. While the header was being handled it stood at 0.
    for (red_ = 1; !st.Eof(); st.MoveNext(), ++red_) {
        const BrojeviStavke b =
            brojeviStavke(st, red_, "Sir_Kolicina", {"Sir_Cena"}, "Sir_Rabat", ukupno);
        const RecordSet r =
            redFajla("Roba", "Rob_Id", qint64(msf::DajBrojPolja(st.value(s("Rob_Id")))));
        if (r.Eof())
            throw Greska(kIzvorUvoz,
                         s("Artikal stavke ") + QString::number(red_) + s(" nije u fajlu."));
        const auto id = [&](const char* kolona) {
            return int(msf::DajBrojPolja(polje(r, kolona)));
        };
        // Settled before the article is looked up. A producer, country, unit or group missing here
        // is therefore made even when the article already exists and is used unchanged.
        const int proizvodjac = PartnerPoKljucevima(id("Pl_Id_Proizvodjac"));
        const int poreklo = drzavaPoOznaci(id("Drz_Id_Porekla"));
        const int jm = jedinicaPoNazivu(id("Jm_Id"));
        const int grp = grupaPoNazivu(id("Grp_Id"), id("Tr_Id"));
        const QString sifra = tekst(r, "Rob_Sifra");
        // Holds a copy of the cache entry, not a pointer to it, because a later step inserts into
        // the same cache.
        RobaOvde ovde;
        if (const RobaOvde* nadjena = robaOvde(sifra)) {
            // A found article is used as it is.
            ovde = *nadjena;
        } else {
            clsRoba artikal;
            // Made from the file's row; the sender's code is the supplier's code too.
            artikal.PostaviInicijalneVrednosti(false);
            artikal.lngTrId = id("Tr_Id");
            artikal.lngPorId = id("Por_Id");
            artikal.lngGrupId = grp;
            artikal.lngJmId = jm;
            artikal.lngPlId = proizvodjac;
            artikal.strBarKod = tekst(r, "Rob_Bar_Kod");
            artikal.strSifra = artikal.strSifraDob = sifra;
            artikal.strNaziv = tekst(r, "Rob_NAZIV");
            artikal.strStaraSifra = tekst(r, "Rob_Stara_Sifra");
            artikal.blnImaPorez = msf::DajLogickoPolja(polje(r, "Rob_Ima_Porez"));
            artikal.dblRabat =
                ProveraUvoza::Broj(red_, s("Rob_Rabat"), polje(r, "Rob_Rabat"), Opseg::Procenat);
            artikal.dblCarinskaStopa = ProveraUvoza::Broj(
                red_, s("Rob_Carinska_Stopa"), polje(r, "Rob_Carinska_Stopa"), Opseg::Konacan);
            artikal.blnLek = msf::DajLogickoPolja(polje(r, "Rob_Lek"));
            artikal.blnPozitivnaLista = msf::DajLogickoPolja(polje(r, "Rob_Pozitivna_Lista"));
            artikal.lngBrojKesaUSetu =
                ceoBroj(red_, s("Rob_Broj_Kesa_U_Setu"), polje(r, "Rob_Broj_Kesa_U_Setu"));
            artikal.strHemijskiNaziv = tekst(r, "Rob_Hemijski_Naziv");
            artikal.strJKLOznaka = tekst(r, "Rob_JKL_Oznaka");
            artikal.lngDrzIdPorekla = poreklo;
            artikal.blnAktivna = true;
            ovde = {dodatoKlasom(artikal.Dodaj(), red_, s("Artikal ") + sifra), grp,
                    artikal.lngPorId, artikal.blnImaPorez};
            // A second line with the same code finds this entry and uses the article just made;
            // without it the article would be made once per line.
            robeOvde_.insert(sifra, ovde);
        }
        const int robId = ovde.id;
        clsSur sur;
        // The id is const, so the call gets a copy of its own that it may change.
        int zz = zurId;
        if (!sur.PostaviInicijalneVrednosti(zz))
            throw Greska(kIzvorUvoz, s("Stavka ") + QString::number(red_) + s(" nije upisana."));
        sur.lngRobId = robId;
        sur.lngPorId = ovde.por;
        sur.dblKolicina = b.kolicina;
        sur.dblNabCen = b.cena;
        sur.dblRabat = b.rabat;
        // Price less discount: 200 with a rabat of 15 gives 200 * (100 - 15) / 100 = 170.
        sur.dblNetoCen = b.cena * (100 - b.rabat) / 100;
        // The selling price of the article's one stock position in the location, else 0.
        clsSLG slg;
        sur.dblProdCen = slg.PostaviSvojstvaPozicije(zlg, robId) > 0 ? slg.dblProdCen : 0;
        // The local article's deductible-VAT flag.
        const int surId = dodajStavkuUlaznog(sur, zurId, ovde.imaPorez);
        // The line's serial number, found by its number or made, with one movement in.
        const RecordSet kretanje =
            uFajlu("Serijski_Brojevi_Promene")
                ? izFajla(s("SELECT Sb_Id FROM Serijski_Brojevi_Promene WHERE Sbp_Ident = :Id "
                            "ORDER BY Sbp_Id"),
                          st.value(s("Sir_Id")))
                : RecordSet();
        // A line without movements has no serial number and is finished at this point. A movement
        // that points to a number the file lacks raises an error, which leaves the transaction
        // unconfirmed.
        if (ima(kretanje)) {
            const RecordSet sb = redAkoIma("Serijski_Brojevi", "Sb_Id",
                                           qint64(msf::DajBrojPolja(kretanje.value(0))));
            if (!ima(sb))
                throw Greska(kIzvorUvoz, s("Red ") + QString::number(red_) +
                                             s(": serijski broj stavke nije u fajlu."));
            const QString broj = tekst(sb, "Sb_Broj");
            clsSerijskiBrojevi sbr;
            // The search is within the article, so the same number under another article counts as
            // a different serial number.
            int sbId = sbr.DajIdSerijskogBroja(robId, broj);
            if (sbId <= 0)
                sbId = dodatoKlasom(sbr.Dodaj(robId, broj, 0, datumReda(sb, red_, "Sb_Rok_Vazenja"),
                                              tekst(sb, "Sb_Broj_Certifikata"),
                                              datumReda(sb, red_, "Sb_Datum_Certifikata")),
                                    red_, s("Serijski broj ") + broj);
            dodatoKlasom(sbr.DodajStavku(sbId, dokUR, surId, b.kolicina, 0), red_,
                         s("Promena serijskog broja ") + broj);
        }
    }
    // Needs all the lines saved, and runs before Potvrdi so that the header is confirmed together
    // with its final totals.
    ukupnoUlaznog(zurId);
    t.Potvrdi();
    conAccess.Zatvori();
    return zurId;
}

// The local group of the file's group: the firm's group of the same ordinal, else a new one of
// the article's type; 0 when the file has no such group or the new one has no name.
int clsUvoz::grupaPrenosa(int id, const QVariant& trId) {
    if (id <= 0 || !uFajlu("Grupe_Roba")) return 0;
    const QString k = s("Grupe_Roba:") + QString::number(id);
    if (preslikano_.contains(k)) return preslikano_[k];
    RecordSet g = redFajla("Grupe_Roba", "Grp_Id", id);
    // The 0 is remembered too, so further articles of this group do not search the file again.
    if (g.Eof()) return preslikano_[k] = 0;
    QVariant redBr = polje(g, "Grp_Red_Br");
    QString naziv = tekst(g, "Grp_NAZIV");
    int lok = 0;
    if (poNazivu_) {
        // By name; a new group takes the next ordinal here.
        lok = naziv.isEmpty() ? 0
                              : nadji(s("SELECT MIN(Grp_Id) FROM Grupe_Roba WHERE Kom_Id = :k "
                                        "AND Grp_Naziv = :n"),
                                      {{s("k"), sesija().lngKomId}, {s("n"), naziv}});
        if (lok <= 0) redBr = msf::DajSledeciBroj(s("Grupe_Roba"), s("Grp_Red_Br"), {}, true);
    } else {
        // Read once per file, because the same groups return on many lines. Groups without an
        // ordinal are left out, and when two share one, MIN takes the older id.
        if (!ucitaneGrupe_) {
            RecordSet sve = Sql::upit(baza(),
                                      s("SELECT Grp_Red_Br, MIN(Grp_Id) FROM Grupe_Roba WHERE "
                                        "Kom_Id = :k AND Grp_Red_Br IS NOT NULL GROUP BY "
                                        "Grp_Red_Br"),
                                      {{s("k"), sesija().lngKomId}});
            for (; !sve.Eof(); sve.MoveNext())
                grupePoRedBr_.insert(sve.value(0).toInt(), sve.value(1).toInt());
            ucitaneGrupe_ = true;
        }
        // An unknown ordinal gives 0, the default of value(), which leads to the insert below.
        lok = redBr.isNull() ? 0 : grupePoRedBr_.value(redBr.toInt());
        // Converted for the new group that may follow; the match by ordinal has no use for the
        // name.
        naziv = modFont::WinUUnicode(naziv);
    }
    if (lok <= 0 && !naziv.isEmpty()) {
        // A set with one unrelated column and no row takes the place of the file's row, so the
        // group's values come from the list that follows, with the converted name and the ordinal
        // settled above.
        RecordSet prazno = RecordSet::napravi({{s("x"), AdoTip::adInteger, 4}});
        lok = upisi(prazno, s("Grupe_Roba"), s("Grp_Id"),
                    {{s("Kom_Id"), sesija().lngKomId},
                     {s("Tr_Id"), trId.isNull() ? QVariant() : QVariant(trId.toInt())},
                     {s("Grp_Red_Br"), redBr.isNull() ? QVariant() : QVariant(redBr.toInt())},
                     {s("Grp_Naziv"), naziv},
                     {s("Grp_Opis"), tekst(g, "Grp_Opis")},
                     {s("Grp_Oznaka"), tekst(g, "Grp_Oznaka")}},
                    red_);
        // Keeps the ordinal list in step with the insert: if two groups in the file both have
        // ordinal 12 and none is here, the second is given the group made for the first.
        if (lok > 0 && !poNazivu_ && !redBr.isNull()) grupePoRedBr_.insert(redBr.toInt(), lok);
    }
    return preslikano_[k] = std::max(lok, 0);
}

// What the files that become an internal receipt differ in: their tables and columns (fixed in
// code) and a new article's unit and price.
struct clsUvoz::FajlUInternu {
    // The constants below fill these fields by position, so a field put in the middle shifts all
    // that follow. knjige and stara stand last with default values, which lets the plain kinds
    // leave them out.
    const char *zaglavlje, *kljuc, *brDok, *datum;
    const char *stavke, *redBr, *kljucStavke, *kolicina, *cena, *prodCena;
    const char *opis, *nema;
    bool jedinicaPoNazivu;  // else the local unit of the file's id, then of its name
    bool cenaRobe;          // a new article takes the file's Rob_Cena
    // A bookshop's transfer: groups, legal persons, places and countries matched by name, a new
    // article with its producer and its book row.
    bool knjige = false;
    // The older transfer import: no groups, a found article left as it is, a new one without
    // tax flag and price, the default location only.
    bool stara = false;
};

namespace {

const clsUvoz::FajlUInternu kFajlInternePrijemnice{"Zint_Pri",
                                                   "Zip_Id",
                                                   "Zip_Br_Dok",
                                                   "Zip_Datum",
                                                   "Sint_Pri",
                                                   "Sip_Red_Br",
                                                   "Sip_Id",
                                                   "Sip_Kolicina",
                                                   "Sip_Cena",
                                                   "Sip_Prod_Cena",
                                                   "interna prijemnica",
                                                   "U fajlu nema interne prijemnice.",
                                                   true,
                                                   false};
// The line's price comes from Spren_Pros_Cena. The unit is tried by its id first, and a new
// article takes Rob_Cena from the file.
const clsUvoz::FajlUInternu kFajlPrenosnice{"Zag_Pren",
                                            "Zpren_Id",
                                            "Zpren_Br_Dok",
                                            "Zpren_Datum",
                                            "Stv_Pren",
                                            "Spren_Red_Br",
                                            "Spren_Id",
                                            "Spren_Kolicina",
                                            "Spren_Pros_Cena",
                                            "Spren_Prod_Cena",
                                            "prenosnica",
                                            "U fajlu nema prenosnice.",
                                            false,
                                            true};
// Built from a copy of kFajlPrenosnice, which therefore has to be defined above it: objects at
// namespace scope in one source file are initialised in the order they are written.
const clsUvoz::FajlUInternu kFajlStarePrenosnice = [] {
    clsUvoz::FajlUInternu v = kFajlPrenosnice;
    v.cenaRobe = false;
    v.stara = true;
    return v;
}();
// Differs from the plain transfer in knjige alone, so a change to the transfer's columns reaches
// this kind as well.
const clsUvoz::FajlUInternu kFajlPrenosniceZaKnjizaru = [] {
    clsUvoz::FajlUInternu v = kFajlPrenosnice;
    v.knjige = true;
    return v;
}();

// The columns read from the bookshop file's code-list tables, checked when the file has them.
const std::pair<const char*, QStringList> kKnjizarskeTabele[]{
    {"Knjige", {s("Knj_Id"), s("Kpis_Id"), s("Jz_Id"), s("Opr_Id"), s("Pl_Id_Izdavac")}},
    {"Jezici", {s("Jz_Id"), s("Jz_Naziv")}},
    {"Knjizevna_Pisma", {s("Kpis_Id"), s("Kpis_NAZIV")}},
    {"Oprema", {s("Opr_Id"), s("Opr_NAZIV")}},
    {"Pravna_Lica", {s("Pl_Id"), s("Pl_Naziv"), s("Mes_Id")}},
    {"Mesta", {s("Mes_Id"), s("MES_NAZIV"), s("Drz_Id")}},
    {"Drzave", {s("Drz_Id"), s("Drz_NAZIV")}},
    {"Grupe_Roba", {s("Grp_Id"), s("Grp_NAZIV")}}};
const clsUvoz::FajlUInternu kFajlInterneOtpremnice{"Zint_Otp",
                                                   "Zio_Id",
                                                   "Zio_Br_Dok",
                                                   "Zio_Datum",
                                                   "Sint_Otp",
                                                   "Sio_Red_Br",
                                                   "Sio_Id",
                                                   "Sio_Kolicina",
                                                   "Sio_Cena",
                                                   "Sio_Prod_Cena",
                                                   "interna otpremnica",
                                                   "U fajlu nema interne otpremnice.",
                                                   false,
                                                   false};

}  // namespace

// Gives the local article for a file article, or 0 when clsRoba refused to add it. The 0 is
// remembered like any other answer, so the refusal happens once and uInternu leaves out each line
// of that article. A missing row or an empty code raises an error instead.
int clsUvoz::robaPrenosa(int id, const FajlUInternu& v) {
    const QString k = s("Roba:") + QString::number(id);
    if (preslikano_.contains(k)) return preslikano_[k];
    RecordSet r = redFajla("Roba", "Rob_Id", id);
    if (r.Eof())
        throw Greska(kIzvorUvoz,
                     s("Artikal stavke ") + QString::number(red_) + s(" nije u fajlu."));
    // Settled before the search by code, because an article found here is compared with this
    // group.
    const int grp = v.stara ? 0 : grupaPrenosa(r.value(s("Grp_Id")).toInt(), r.value(s("Tr_Id")));
    const QVariant grpV = grp > 0 ? QVariant(grp) : QVariant();
    // The firm's articles by code, read once per file (the first of a code by id).
    if (!ucitaneRobe_) {
        RecordSet sve = Sql::upit(
            baza(),
            s("SELECT Rob_Sifra, Rob_Id, Grp_Id FROM Roba WHERE Kom_Id = :k ORDER BY Rob_Id"),
            {{s("k"), sesija().lngKomId}});
        for (; !sve.Eof(); sve.MoveNext())
            robePoSifri_.insert(sve.value(0).toString(),
                                {sve.value(1).toInt(), sve.value(2).toInt()});
        ucitaneRobe_ = true;
    }
    const QString sifraRobe = tekst(r, "Rob_Sifra");
    // Articles are found by code: one without a code is a damaged row.
    if (sifraRobe.isEmpty())
        throw Greska(kIzvorUvoz, s("Artikal stavke ") + QString::number(red_) + s(" nema {ifru."));
    const auto lokalna = robePoSifri_.find(sifraRobe);
    int lok = 0;
    if (lokalna != robePoSifri_.end()) {
        lok = lokalna->first;
        // An article of another group takes the file's group, barcode and name.
        if (!v.stara && lokalna->second != grp)
            Sql::izvrsi(baza(),
                        s("UPDATE Roba SET Grp_Id = :g, Rob_Bar_Kod = :b, Rob_NAZIV = :n WHERE "
                          "Rob_Id = :Id"),
                        {{s("g"), grpV},
                         {s("b"), tekst(r, "Rob_Bar_Kod")},
                         {s("n"), tekst(r, "Rob_NAZIV")},
                         {s("Id"), lok}});
        // The entry takes the new group as well, so another file article with the same code is
        // compared with the present state and not with the one read at the start.
        if (!v.stara) lokalna->second = grp;
    } else {
        // A new article's unit: the local one of the file's id, else of the file unit's name
        // (made when missing).
        const int jmUFajlu = r.value(s("Jm_Id")).toInt();
        // With jedinicaPoNazivu the id is passed over and the unit goes by its name. Otherwise
        // file unit 3 is taken as local unit 3 whenever that id exists here.
        int jm = v.jedinicaPoNazivu || jmUFajlu <= 0
                     ? 0
                     : nadji(s("SELECT MIN(Jm_Id) FROM Jedinice_Mere WHERE Jm_Id = :j"),
                             {{s("j"), jmUFajlu}});
        if (jm <= 0 && conAccess.db().tables().contains(s("Jedinice_Mere"), Qt::CaseInsensitive)) {
            const RecordSet j = izFajla(s("SELECT * FROM Jedinice_Mere WHERE Jm_Id = :Id"),
                                        r.value(s("Jm_Id")).toInt());
            const QString naziv = j.Eof() ? QString() : tekst(j, "Jm_NAZIV");
            if (!naziv.isEmpty()) jm = clsJM().NadjiPoNazivu(naziv, QString());
        }
        // Through the article's class: a refusal (its message held until the import ends)
        // leaves the article's lines out.
        clsRoba nova;
        nova.PostaviInicijalneVrednosti(false);
        nova.lngTrId = r.value(s("Tr_Id")).toInt();
        nova.lngGrupId = grp;
        nova.lngJmId = jm;
        nova.lngPorId = r.value(s("Por_Id")).toInt();
        nova.strBarKod = tekst(r, "Rob_Bar_Kod");
        nova.strSifra = sifraRobe;
        nova.strNaziv = tekst(r, "Rob_NAZIV");
        nova.strSifraDob = tekst(r, "Rob_Sifra_Dob");
        nova.strStaraSifra = tekst(r, "Rob_Stara_Sifra");
        nova.blnImaPorez = !v.stara && r.indeksPolja(s("Rob_Ima_Porez")) >= 0 &&
                           msf::DajLogickoPolja(r.value(s("Rob_Ima_Porez")));
        nova.dblCena = v.cenaRobe && r.indeksPolja(s("Rob_Cena")) >= 0
                           ? ProveraUvoza::Broj(red_, s("cena"), r.value(s("Rob_Cena")),
                                                ProveraUvoza::Opseg::NeNegativan)
                           : 0.0;
        nova.lngPlId = v.knjige ? partner(polje(r, "Pl_Id_Proizvodjac").toInt()) : 0;
        lok = nova.Dodaj();
        if (lok <= 0) return preslikano_[k] = 0;
        // Follows Dodaj because the book is stored under the new article's id. An article that was
        // already here keeps its book as it is.
        if (v.knjige) knjigaPrenosa(id, lok);
        robePoSifri_.insert(sifraRobe, {lok, grp});
    }
    return preslikano_[k] = lok;
}

// Serves any code list that is matched by its name alone. The table name is part of the remembered
// key, so id 2 of Jezici and id 2 of Oprema do not mix. A new row is copied from the file under a
// new local id.
int clsUvoz::poNazivu(const char* tabela, const char* kljuc, const char* naziv, int id) {
    if (id <= 0 || !uFajlu(tabela)) return 0;
    const QString k = QLatin1String(tabela) + u':' + QString::number(id);
    if (preslikano_.contains(k)) return preslikano_[k];
    // The tables and columns are this class's own, checked with the file: never outside input.
    const QString t = QLatin1String(tabela), kl = QLatin1String(kljuc), n = QLatin1String(naziv);
    RecordSet r = izFajla(s("SELECT * FROM ") + t + s(" WHERE ") + kl + s(" = :Id"), id);
    if (r.Eof()) return preslikano_[k] = 0;
    int lok = nadji(s("SELECT MIN(") + kl + s(") FROM ") + t + s(" WHERE ") + n + s(" = :n"),
                    {{s("n"), tekst(r, naziv)}});
    if (lok <= 0) lok = upisi(r, t, kl, {}, red_);
    return preslikano_[k] = lok;
}

// Reached from robaPrenosa for an article that was just made. The book takes that article's id in
// place of its own: book 15 in the file, whose article became 230 here, is written with Knj_Id
// 230.
void clsUvoz::knjigaPrenosa(int robIdUFajlu, int robId) {
    if (!uFajlu("Knjige")) return;
    const RecordSet b = izFajla(s("SELECT * FROM Knjige WHERE Knj_Id = :Id"), robIdUFajlu);
    // An article that is no book comes without book data.
    if (b.Eof()) return;
    // No date, or the zero date that stands for none: today.
    const QVariant datum = polje(b, "Knj_Datum_Promene");
    const QDateTime promena = datum.isNull() || datum.toDateTime().date() == DatumPolja::NultiDan()
                                  ? Sat::danas().startOfDay()
                                  : ProveraUvoza::Datum(red_, s("Knj_Datum_Promene"), datum);
    // Ids in the file's row mean nothing here, so each reference is replaced by its local row, or
    // by null when there is none. The publisher as a natural person is set to null because no such
    // person is brought over, and the author is cut to 150 characters.
    upisi(b, s("Knjige"), s("Knj_Id"),
          {{s("Knj_Id"), robId},
           {s("Kpis_Id"), idIliNull(poNazivu("Knjizevna_Pisma", "Kpis_Id", "Kpis_NAZIV",
                                             polje(b, "Kpis_Id").toInt()))},
           {s("Jz_Id"),
            idIliNull(poNazivu("Jezici", "Jz_Id", "Jz_Naziv", polje(b, "Jz_Id").toInt()))},
           {s("Opr_Id"),
            idIliNull(poNazivu("Oprema", "Opr_Id", "Opr_NAZIV", polje(b, "Opr_Id").toInt()))},
           {s("Pl_Id_Izdavac"), idIliNull(partner(polje(b, "Pl_Id_Izdavac").toInt()))},
           {s("Fl_Id_Izdavac"), QVariant()},
           {s("Knj_Autor"), tekst(b, "Knj_Autor").left(150)},
           {s("Knj_Lokacija"), tekst(b, "Knj_Lokacija")},
           {s("Knj_Datum_Promene"), promena}},
          red_);
}

int clsUvoz::Access_UveziInternuPrijemnicu(const QString& fajl) {
    return uInternu(fajl, kFajlInternePrijemnice);
}

int clsUvoz::Access_UveziPrenosnicu(const QString& fajl) { return uInternu(fajl, kFajlPrenosnice); }

int clsUvoz::Access_UveziInternuOtpremnicu(const QString& fajl) {
    return uInternu(fajl, kFajlInterneOtpremnice);
}

int clsUvoz::Access_UveziPrenosnicu_Za_Knjizaru(const QString& fajl) {
    return uInternu(fajl, kFajlPrenosniceZaKnjizaru);
}

int clsUvoz::Access_UveziPrenosnicu_Stara(const QString& fajl) {
    return uInternu(fajl, kFajlStarePrenosnice);
}

// The one path behind five entry points: v names the tables and columns and says how articles are
// treated, and the result is an internal receipt whatever kind the file holds. It returns 0 with
// nothing written when the path does not suit or no location is settled, and the new id otherwise.
int clsUvoz::uInternu(const QString& fajl, const FajlUInternu& v) {
    // Compares the last three letters without regard to case: "a.mdb" passes, while "a.accdb" ends
    // in "cdb" and gives 0. The older transfer takes any ending.
    if (fajl.isEmpty() || (!v.stara && !fajl.right(3).toUpper().endsWith(s("MDB")))) return 0;
    if (!QFileInfo::exists(fajl)) throw Greska(kIzvorUvoz, s("Fajl ne postoji: ") + fajl);
    conAccess.Otvori(fajl);
    // What was remembered belongs to the previous file. Without this, id 7 of the new file would
    // be translated into the answer found for id 7 of the old one, and articles or groups changed
    // in the meantime would be missed.
    preslikano_.clear();
    procitaneTabele_ = false;
    robePoSifri_.clear();
    ucitaneRobe_ = false;
    tabeleFajla_.clear();
    grupePoRedBr_.clear();
    ucitaneGrupe_ = false;
    ucitanaLica_ = false;
    const auto k = [](const char* c) { return QLatin1String(c); };
    proveriFajlUvoza(conAccess.db(),
                     {{v.zaglavlje, {k(v.kljuc), k(v.brDok), k(v.datum)}},
                      {v.stavke,
                       {k(v.kljuc), s("Rob_Id"), k(v.redBr), k(v.kljucStavke), k(v.kolicina),
                        k(v.cena), k(v.prodCena)}},
                      {"Roba", {s("Rob_Id"), s("Rob_Sifra"), s("Grp_Id"), s("Jm_Id")}}},
                     k(v.opis));
    // Switches drzava, mesto, partner and grupaPrenosa to matching by name, so it has to be set
    // before the first of them runs. It is set on each import because the object may have handled
    // another kind before.
    poNazivu_ = v.knjige;
    if (v.knjige)
        for (const auto& [tabela, kolone] : kKnjizarskeTabele)
            if (uFajlu(tabela)) proveriFajlUvoza(conAccess.db(), {{tabela, kolone}}, k(v.opis));
    // The tables and columns are this class's own, checked above: never outside input.
    const RecordSet z =
        izFajla(s("SELECT * FROM ") + k(v.zaglavlje) + s(" ORDER BY ") + k(v.kljuc), QVariant());
    if (z.Eof()) throw Greska(kIzvorUvoz, k(v.nema));
    // The older import takes the default straight from modLager: it neither reads lngZlgIzabran
    // nor sets blnTrebaLager, so the chooser is not offered for it.
    const int zlg = v.stara ? modLager::DajPodrazumevaniZlgId().toInt() : podrazumevaniLager();
    if (zlg <= 0) return 0;
    // One transaction: a refused number of any line leaves nothing behind. The messages of
    // the classes it calls are shown once it has ended.
    Poruke::OdlozenePoruke poruke;
    Transakcija t;
    red_ = 0;
    int rbr = 0;
    const QDateTime datum = z.value(k(v.datum)).isNull()
                                ? Sat::danas().startOfDay()
                                : ProveraUvoza::Datum(0, s("datum"), z.value(k(v.datum)));
    clsInternaPrijemnica p;
    // The receipt gets the next ordinal of this database and keeps the document number of the
    // file.
    const int zip = p.Dodaj(zlg, 0, 0, 0, msf::DajSledeciBroj(s("Zint_Pri"), s("Zip_Red_Br")),
                            tekst(z, v.brDok), datum, QString(), 0);
    if (zip <= 0) throw Greska(kIzvorUvoz, s("Interna prijemnica nije upisana."));
    RecordSet st = izFajla(s("SELECT * FROM ") + k(v.stavke) + s(" WHERE ") + k(v.kljuc) +
                               s(" = :Id ORDER BY ") + k(v.redBr) + s(", ") + k(v.kljucStavke),
                           z.value(k(v.kljuc)));
    using ProveraUvoza::Opseg;
    double ukupno = 0;
    for (red_ = 1; !st.Eof(); st.MoveNext(), ++red_) {
        // Quantities may be negative (a storno, a return to the issuing location).
        const double kolicina =
            ProveraUvoza::Broj(red_, s("koli~ina"), st.value(k(v.kolicina)), Opseg::Kolicina);
        const double cena =
            ProveraUvoza::Broj(red_, s("cena"), st.value(k(v.cena)), Opseg::NeNegativan);
        const double prodajna =
            ProveraUvoza::Broj(red_, s("cena"), st.value(k(v.prodCena)), Opseg::NeNegativan);
        // Takes the values of the line together, after each has passed its own range check above.
        proveriVrednosti(red_, kolicina, {cena, prodajna}, ukupno);
        // A bookshop's line resolves its book's code lists and legal persons first, whether its
        // article is new or not.
        if (v.knjige) sifarniciPrenosa(st.value(s("Rob_Id")).toInt());
        const int robId = robaPrenosa(st.value(s("Rob_Id")).toInt(), v);
        // The article was refused by its class, so the line is passed over and the import goes on.
        // A refused line, in contrast, raises an error just below.
        if (robId <= 0) continue;
        if (p.DodajStavku(zip, robId, ++rbr, kolicina, cena, prodajna) <= 0)
            throw Greska(kIzvorUvoz, s("Stavka ") + QString::number(red_) + s(" nije upisana."));
    }
    // Both checks come after the last line and before Potvrdi, so an error raised in them still
    // leaves the whole document unconfirmed.
    proveriUpisano(s("Zint_Pri"), "Zip_Id", zip, "Zip_Id", 0);
    proveriUpisano(s("Sint_Pri"), "Zip_Id", zip, "Sip_Red_Br, Sip_Id", 1);
    t.Potvrdi();
    conAccess.Zatvori();
    return zip;
}

// An id of zero or less, or a table the file lacks, gives a set that is not open; an unknown key
// gives an open one without rows. Callers put the result through ima before they read it.
RecordSet clsUvoz::redAkoIma(const char* tabela, const char* kljuc, qint64 id) {
    if (id <= 0 || !uFajlu(tabela)) return RecordSet();
    return redFajla(tabela, kljuc, id);
}

// Adds through clsDrzave, where drzava writes the row directly with upisi. It does not look for an
// existing country, so the caller has to search first.
int clsUvoz::novaDrzava(const RecordSet& r) {
    if (!ima(r)) return 0;
    const QString naziv = tekst(r, "Drz_NAZIV");
    return dodatoKlasom(clsDrzave().Dodaj({{s("Drz_NAZIV"), naziv},
                                           {s("Drz_Oznaka"), tekst(r, "Drz_Oznaka")},
                                           {s("Drz_Pozivni_Broj"), tekst(r, "Drz_Pozivni_Broj")}}),
                        red_, s("Dr`ava ") + naziv);
}

// drzId is a local id, already translated by the caller. A negative value is passed on as 0, the
// same as having no country.
int clsUvoz::novoMesto(const RecordSet& r, int drzId) {
    if (!ima(r)) return 0;
    const QString naziv = tekst(r, "MES_NAZIV");
    return dodatoKlasom(clsMesta().Dodaj(naziv, tekst(r, "Mes_Postanski_Broj"),
                                         tekst(r, "Mes_Oznaka"), std::max(drzId, 0), 0),
                        red_, s("Mesto ") + naziv);
}

// Builds the legal person from the file's row and adds it through its class. It does not search
// for an existing one, and mesId has to be a local id, since the file's Mes_Id is not read here.
int clsUvoz::novoPravnoLice(const RecordSet& r, int mesId) {
    if (!ima(r)) return 0;
    PravnoLice z;
    // A code that is empty or taken here gives way to the next free one (codes are unique).
    z.strSifra = tekst(r, "Pl_Sifra");
    if (z.strSifra.isEmpty() || nadji(s("SELECT MIN(Pl_Id) FROM Pravna_Lica WHERE Pl_Sifra = :s"),
                                      {{s("s"), z.strSifra}}) > 0)
        z.strSifra = msf::DajSledecuSifru(s("Pravna_Lica"), s("Pl_Sifra"), {}, 5, QString(),
                                          QString(), s("0"), true);
    z.strStaraSifra = tekst(r, "Pl_Stara_Sifra");
    z.strNaziv = tekst(r, "Pl_Naziv");
    z.strNazivPun = tekst(r, "Pl_Naziv_Pun");
    z.strAdresa = tekst(r, "Pl_Adresa");
    z.strUlica = tekst(r, "Pl_Ulica");
    z.strKucniBroj = tekst(r, "Pl_Kucni_Broj");
    z.strSprat = tekst(r, "Pl_Sprat");
    z.strBrojStana = tekst(r, "Pl_Broj_Stana");
    z.strMaticniBroj = tekst(r, "Pl_Maticni_Broj");
    z.strRegistarskiBroj = tekst(r, "Pl_Registarski_Broj");
    z.strSifraDelatnosti = tekst(r, "Pl_Sifra_Delatnosti");
    z.strPIB = tekst(r, "Pl_PIB");
    z.strPDV = tekst(r, "Pl_PDV_Broj");
    z.strEmail = tekst(r, "Pl_EMail");
    z.strWeb = tekst(r, "Pl_Web");
    z.strNapomena = tekst(r, "Pl_Napomena");
    z.blnPDV = msf::DajLogickoPolja(polje(r, "Pl_PDV"));
    z.blnPoslovniPartner = msf::DajLogickoPolja(polje(r, "Pl_Poslovni_Partner"));
    z.strKontaktOsoba = tekst(r, "Pl_Kontakt_Osoba");
    z.dtDatumOsnivanja = datumReda(r, red_, "Pl_Datum_Osnivanja");
    z.dtDatumRegistracije = datumReda(r, red_, "Pl_Datum_Registracije");
    z.strBrojRegistracije = tekst(r, "Pl_Broj_Registracije");
    z.dblOsnivackiUlog = ProveraUvoza::Broj(
        red_, s("Pl_Osnivacki_Ulog"), polje(r, "Pl_Osnivacki_Ulog"), ProveraUvoza::Opseg::Konacan);
    // The kind and subkind as they stand in the file, where this database has them.
    const int vpl = int(msf::DajBrojPolja(polje(r, "Vpl_Id")));
    const int vpr = int(msf::DajBrojPolja(polje(r, "Vpr_Id")));
    // A kind with id 2 is kept when Vrste_Pravnih_Lica has a row 2 here and becomes 0 otherwise,
    // so the new row does not refer to a kind that does not exist.
    z.lngVplId = vpl > 0 ? std::max(nadji(s("SELECT MIN(Vpl_Id) FROM Vrste_Pravnih_Lica WHERE "
                                            "Vpl_Id = :v"),
                                          {{s("v"), vpl}}),
                                    0)
                         : 0;
    z.lngVprId = vpr > 0 ? std::max(nadji(s("SELECT MIN(Vpr_Id) FROM Podvrste_Pravnih_Lica "
                                            "WHERE Vpr_Id = :v"),
                                          {{s("v"), vpr}}),
                                    0)
                         : 0;
    z.lngMesId = std::max(mesId, 0);
    return dodatoKlasom(clsPravnaLica_BUS().Dodaj(z), red_, s("Pravno lice ") + z.strNaziv);
}

// The prefix "oznaka:" keeps these answers apart from those of drzava, which may match by name and
// so arrive at another country for the same file id.
int clsUvoz::drzavaPoOznaci(int drzIdUFajlu) {
    const RecordSet d = redAkoIma("Drzave", "Drz_Id", drzIdUFajlu);
    if (!ima(d)) return 0;
    const QString k = s("oznaka:Drzave:") + QString::number(drzIdUFajlu);
    if (preslikano_.contains(k)) return preslikano_[k];
    int lok = clsDrzave().NadjiPoOznaci(tekst(d, "Drz_Oznaka"));
    if (lok <= 0) lok = novaDrzava(d);
    return preslikano_[k] = lok;
}

// Goes by tax number and does not try the name, as partner does. A legal person without a tax
// number is therefore made new, once per file id, because the answer is remembered.
int clsUvoz::PartnerPoKljucevima(int plIdUFajlu) {
    const RecordSet pl = redAkoIma("Pravna_Lica", "Pl_Id", plIdUFajlu);
    if (!ima(pl)) return 0;
    const QString k = s("kljuc:Pravna_Lica:") + QString::number(plIdUFajlu);
    if (preslikano_.contains(k)) return preslikano_[k];
    const QString pib = tekst(pl, "Pl_PIB");
    int lok = pib.isEmpty() ? 0 : clsPravnaLica_BUS().DajIDPoPIBu(pib);
    if (lok <= 0) {
        // Made with its place by postal code and that place's country by mark.
        const RecordSet m =
            redAkoIma("Mesta", "Mes_Id", qint64(msf::DajBrojPolja(polje(pl, "Mes_Id"))));
        int mes = 0;
        if (ima(m)) {
            // The place has an entry of its own. Two partners from a place without a postal code
            // would otherwise each add it, since there is no code to find the first copy by.
            const QString km = s("kljuc:Mesta:") + m.value(s("Mes_Id")).toString();
            if (preslikano_.contains(km)) {
                mes = preslikano_[km];
            } else {
                // Settled ahead of the search for the place, so the country is matched or made
                // even when the place turns out to exist.
                const int drz = drzavaPoOznaci(int(msf::DajBrojPolja(polje(m, "Drz_Id"))));
                const QString posta = tekst(m, "Mes_Postanski_Broj");
                mes = posta.isEmpty() ? 0 : clsMesta().NadjiMesIdPoPostanskomBroju(posta, false);
                if (mes <= 0) mes = novoMesto(m, drz);
                preslikano_[km] = mes;
            }
        }
        lok = novoPravnoLice(pl, mes);
    }
    return preslikano_[k] = lok;
}

// Matches publishers and producers by name, without regard to the tax number, and remembers them
// under a prefix of their own. Places and countries need no entry here: one made for the first
// legal person is found by name for the next.
int clsUvoz::PravnoLiceKnjige(int plIdUFajlu) {
    const RecordSet pl = redAkoIma("Pravna_Lica", "Pl_Id", plIdUFajlu);
    if (!ima(pl)) return 0;
    const QString k = s("naziv:Pravna_Lica:") + QString::number(plIdUFajlu);
    if (preslikano_.contains(k)) return preslikano_[k];
    const QString naziv = tekst(pl, "Pl_Naziv");
    int lok = nadji(s("SELECT MIN(Pl_Id) FROM Pravna_Lica WHERE Pl_Naziv = :n"), {{s("n"), naziv}});
    if (lok <= 0) {
        // Its place and country by name; without its place the file's country 1.
        const RecordSet m =
            redAkoIma("Mesta", "Mes_Id", qint64(msf::DajBrojPolja(polje(pl, "Mes_Id"))));
        const RecordSet d = redAkoIma("Drzave", "Drz_Id",
                                      ima(m) ? qint64(msf::DajBrojPolja(polje(m, "Drz_Id"))) : 1);
        int drz = 0;
        if (ima(d)) {
            drz = nadji(s("SELECT MIN(Drz_Id) FROM Drzave WHERE Drz_NAZIV = :n"),
                        {{s("n"), tekst(d, "Drz_NAZIV")}});
            if (drz <= 0) drz = novaDrzava(d);
        }
        int mes = 0;
        if (ima(m)) {
            mes = nadji(s("SELECT MIN(Mes_Id) FROM Mesta WHERE MES_NAZIV = :n"),
                        {{s("n"), tekst(m, "MES_NAZIV")}});
            if (mes <= 0) mes = novoMesto(m, drz);
        }
        lok = novoPravnoLice(pl, mes);
    }
    return preslikano_[k] = lok;
}

// Handles three code lists. The mark column and the class are chosen by the table's name, and
// whatever is neither Jezici nor Knjizevna_Pisma is treated as Oprema, so a further table needs a
// branch in both choices. The remembered keys have the same form as those of poNazivu, which
// matches by name too.
int clsUvoz::sifarnikKnjige(const char* tabela, const char* kljucK, const char* naziv, int id) {
    const RecordSet r = redAkoIma(tabela, kljucK, id);
    if (!ima(r)) return 0;
    const QString k = s(tabela) + u':' + QString::number(id);
    if (preslikano_.contains(k)) return preslikano_[k];
    const QString ime = tekst(r, naziv);
    // The tables and columns are this class's own: never outside input.
    int lok = nadji(s("SELECT MIN(") + s(kljucK) + s(") FROM ") + s(tabela) + s(" WHERE ") +
                        s(naziv) + s(" = :n"),
                    {{s("n"), ime}});
    if (lok <= 0) {
        const QString t = s(tabela);
        const QString oznaka = tekst(r, t == s("Jezici")            ? "Jz_Oznaka"
                                        : t == s("Knjizevna_Pisma") ? "Kpis_Oznaka"
                                                                    : "Opr_Oznaka");
        lok = dodatoKlasom(t == s("Jezici")            ? clsJezici().Dodaj(ime, oznaka)
                           : t == s("Knjizevna_Pisma") ? clsKnjizevnaPisma().Dodaj(ime, oznaka)
                                                       : clsOprema().Dodaj(ime, oznaka),
                           red_, ime);
    }
    return preslikano_[k] = lok;
}

// Collects local ids for everything the book refers to, with 0 where the file has nothing. The
// producer is taken from the article's row, the other four from the book's.
clsUvoz::SifarniciKnjige clsUvoz::sifarniciKnjige(const RecordSet& b, const RecordSet& roba) {
    const auto id = [&](const char* kolona) { return int(msf::DajBrojPolja(polje(b, kolona))); };
    SifarniciKnjige v;
    v.jzId = sifarnikKnjige("Jezici", "Jz_Id", "Jz_Naziv", id("Jz_Id"));
    v.oprId = sifarnikKnjige("Oprema", "Opr_Id", "Opr_NAZIV", id("Opr_Id"));
    v.kpisId = sifarnikKnjige("Knjizevna_Pisma", "Kpis_Id", "Kpis_NAZIV", id("Kpis_Id"));
    v.izdavac = PravnoLiceKnjige(id("Pl_Id_Izdavac"));
    v.proizvodjac = PravnoLiceKnjige(int(msf::DajBrojPolja(polje(roba, "Pl_Id_Proizvodjac"))));
    return v;
}

// Stores the book under the local article id robId. The ids in v are already local, and the
// numbers are checked under the current line, so a bad value stops the import with that line's
// number.
void clsUvoz::knjiga(const RecordSet& r, const SifarniciKnjige& v, int robId) {
    const auto broj = [&](const char* p, ProveraUvoza::Opseg o = ProveraUvoza::Opseg::Konacan) {
        return ProveraUvoza::Broj(red_, s(p), polje(r, p), o);
    };
    const auto ceo = [&](const char* p) { return ceoBroj(red_, s(p), polje(r, p)); };
    const QDateTime promena = datumReda(r, red_, "Knj_Datum_Promene");
    dodatoKlasom(
        clsKnjige().Dodaj(robId, v.kpisId, v.jzId, v.oprId, v.izdavac, 0, tekst(r, "Knj_Naziv"),
                          tekst(r, "Knj_Autor"), ceo("Knj_Godina"), tekst(r, "Knj_ISBN"), promena,
                          broj("Knj_Rabat"), broj("Knj_Popust", ProveraUvoza::Opseg::Procenat),
                          ceo("Knj_Broj_Strana"), ceo("Knj_Dimenzija"), tekst(r, "Knj_Opis"),
                          msf::DajLogickoPolja(polje(r, "Knj_Web")), tekst(r, "Knj_Lokacija"),
                          broj("Knj_Internet_Cena")),
        red_, s("Knjiga ") + tekst(r, "Knj_Naziv"));
}

// trId matters for a new group alone. As the answer is remembered per file group, the first
// article that brings the group decides its type.
int clsUvoz::grupaPoNazivu(int grpIdUFajlu, int trId) {
    const RecordSet g = redAkoIma("Grupe_Roba", "Grp_Id", grpIdUFajlu);
    if (!ima(g)) return 0;
    const QString k = s("naziv:Grupe_Roba:") + QString::number(grpIdUFajlu);
    if (preslikano_.contains(k)) return preslikano_[k];
    const QString naziv = tekst(g, "Grp_NAZIV");
    // The active firm's group of that name (the class's look-up searches every firm).
    int lok = nadji(s("SELECT MIN(Grp_Id) FROM Grupe_Roba WHERE Kom_Id = :k AND Grp_Naziv = :n"),
                    {{s("k"), sesija().lngKomId}, {s("n"), naziv}});
    if (lok <= 0) {
        clsGrp nova;
        nova.PostaviInicijalneVrednosti();
        nova.lngTrId = trId;
        nova.lngGrpIdRoditelj = 0;
        nova.strNaziv = naziv;
        nova.strOpis = tekst(g, "Grp_Opis");
        nova.strOznaka = tekst(g, "Grp_Oznaka");
        lok = dodatoKlasom(nova.Dodaj(false), red_, s("Grupa ") + naziv);
    }
    return preslikano_[k] = lok;
}

// There is no insert of its own, because NadjiPoNazivu makes a missing unit itself. The mark is
// passed along for that case.
int clsUvoz::jedinicaPoNazivu(int jmIdUFajlu) {
    const RecordSet j = redAkoIma("Jedinice_Mere", "Jm_Id", jmIdUFajlu);
    if (!ima(j)) return 0;
    const QString k = s("naziv:Jedinice_Mere:") + QString::number(jmIdUFajlu);
    if (preslikano_.contains(k)) return preslikano_[k];
    const QString naziv = tekst(j, "Jm_NAZIV");
    return preslikano_[k] = dodatoKlasom(clsJM().NadjiPoNazivu(naziv, tekst(j, "Jm_Oznaka")), red_,
                                         s("Jedinica mere ") + naziv);
}

// Gives a pointer into the cache, so the caller can correct the group in place, or null for an
// unknown code. Use it before the next insert into robeOvde_. The firm's articles are read on the
// first call, ordered by id, and when two share a code the lower id stands.
clsUvoz::RobaOvde* clsUvoz::robaOvde(const QString& sifra) {
    if (!ucitaneRobeOvde_) {
        robeOvde_.clear();
        RecordSet sve = Sql::upit(baza(),
                                  s("SELECT Rob_Sifra, Rob_Id, Grp_Id, Por_Id, Rob_Ima_Porez FROM "
                                    "Roba WHERE Kom_Id = :k ORDER BY Rob_Id"),
                                  {{s("k"), sesija().lngKomId}});
        // Null ids as the article's class reads them.
        const auto id = [](const QVariant& v) { return v.isNull() ? -1 : v.toInt(); };
        for (; !sve.Eof(); sve.MoveNext())
            if (!robeOvde_.contains(sve.value(0).toString()))
                robeOvde_.insert(sve.value(0).toString(),
                                 {sve.value(1).toInt(), id(sve.value(2)), id(sve.value(3)),
                                  msf::DajLogickoPolja(sve.value(4))});
        ucitaneRobeOvde_ = true;
    }
    const auto it = robeOvde_.find(sifra);
    return it == robeOvde_.end() ? nullptr : &*it;
}

// Copies a goods receipt as a goods receipt. The result is the new id, or 0 when the path is empty
// or no location is settled; the location comes before the transaction, so in both cases nothing
// has been written.
int clsUvoz::Access_UveziPrijemnicu(const QString& fajl, int lngZlgRedBr) {
    if (fajl.isEmpty()) return 0;
    otvoriFajlUvoza(fajl);
    proveriFajlUvoza(conAccess.db(),
                     {{"Zu_Pri",
                       {s("Zup_Id"), s("Pl_Id"), s("Zup_Red_Br"), s("Zup_Br_Dok"), s("Zup_Datum"),
                        s("Zup_Datum_Prijema"), s("Zup_PDV"), s("Zup_Napomena")}},
                      {"Su_Pri",
                       {s("Zup_Id"), s("Rob_Id"), s("Sup_Kolicina"), s("Sup_Nab_Cen"),
                        s("Sup_Prod_Cen"), s("Sup_Rabat"), s("Sup_Odbija_PDV")}},
                      {"Roba", {s("Rob_Id"), s("Rob_Sifra")}}},
                     s("prijemnica"));
    const RecordSet z = izFajla(s("SELECT * FROM Zu_Pri ORDER BY Zup_Id"), QVariant());
    if (z.Eof()) throw Greska(kIzvorUvoz, s("U fajlu nema prijemnice."));
    const int zlg = lagerUvoza(lngZlgRedBr);
    if (zlg == 0) return 0;  // no location chosen: nothing is made, nothing said
    // One transaction: a refused number or a class's refusal leaves nothing behind; the
    // classes' messages are shown once it has ended.
    Poruke::OdlozenePoruke poruke;
    Transakcija t;
    red_ = 0;
    const int pl = PartnerPoKljucevima(int(msf::DajBrojPolja(z.value(s("Pl_Id")))));
    const auto datum = [&](const char* p) { return datumIliPrazan(0, p, z.value(s(p))); };
    clsZak zak;
    bool ino = false;
    if (!zak.PostaviInicijalneVrednosti(ino))
        throw Greska(kIzvorUvoz, s("Prijemnica nije pripremljena."));
    zak.lngZlgId = zlg;
    zak.lngPlId = pl;
    zak.lngFlId = 0;
    zak.lngMagId = 0;
    // The ordinal is the file's own, checked as a whole number, where uInternu gives its receipt
    // the next ordinal of this database.
    zak.lngRedBr = ceoBroj(0, s("redni broj"), z.value(s("Zup_Red_Br")));
    zak.strBrdok = tekst(z, "Zup_Br_Dok");
    zak.datDatum = datum("Zup_Datum");
    zak.datDatumPrijema = datum("Zup_Datum_Prijema");
    // The value is the sum of the lines saved below, not the file's.
    zak.dblVrednost = 0;
    zak.blnPDV = msf::DajLogickoPolja(z.value(s("Zup_PDV")));
    zak.strNapomena = tekst(z, "Zup_Napomena");
    const int zupId = zak.Dodaj();
    if (zupId <= 0) throw Greska(kIzvorUvoz, s("Prijemnica nije upisana."));
    RecordSet st = izFajla(s("SELECT * FROM Su_Pri WHERE Zup_Id = :Id ORDER BY Sup_Red_Br, Sup_Id"),
                           z.value(s("Zup_Id")));
    double ukupno = 0;
    for (red_ = 1; !st.Eof(); st.MoveNext(), ++red_) {
        using ProveraUvoza::Opseg;
        const auto broj = [&](const char* polje, const char* naziv, Opseg o) {
            return ProveraUvoza::Broj(red_, s(naziv), st.value(s(polje)), o);
        };
        const int robUFajlu = int(msf::DajBrojPolja(st.value(s("Rob_Id"))));
        const RecordSet r = redFajla("Roba", "Rob_Id", robUFajlu);
        if (r.Eof())
            throw Greska(kIzvorUvoz,
                         s("Artikal stavke ") + QString::number(red_) + s(" nije u fajlu."));
        const RecordSet b = redAkoIma("Knjige", "Knj_Id", robUFajlu);
        // A book's code lists and legal persons whether its article is new or not.
        const SifarniciKnjige sif = ima(b) ? sifarniciKnjige(b, r) : SifarniciKnjige{};
        const int trId = int(msf::DajBrojPolja(polje(r, "Tr_Id")));
        const int grp = grupaPoNazivu(int(msf::DajBrojPolja(polje(r, "Grp_Id"))), trId);
        const QString sifra = tekst(r, "Rob_Sifra");
        int robId = 0, porId = 0;
        if (RobaOvde* ovde = robaOvde(sifra)) {
            robId = ovde->id;
            porId = ovde->por;
            // One of another group takes the file's group, barcode and name.
            if (std::max(ovde->grp, 0) != grp) {
                // The comparison that leads here counts the -1 kept for a null group as 0, so an
                // article without a group and a file row without one are equal and need no change.
                clsRoba artikal;
                if (!artikal.PostaviSvojstva(robId))
                    throw Greska(kIzvorUvoz,
                                 s("Artikal stavke ") + QString::number(red_) + s(" nije na|en."));
                artikal.lngGrupId = grp;
                artikal.strBarKod = tekst(r, "Rob_Bar_Kod");
                artikal.strNaziv = tekst(r, "Rob_NAZIV");
                dodatoKlasom(artikal.Izmeni(robId), red_, s("Artikal ") + sifra);
                porId = ovde->por = artikal.lngPorId;
                // The entry follows the saved article, so a second line with the same code and
                // group does not change it again.
                ovde->grp = grp;
            }
        } else {
            clsRoba artikal;
            artikal.PostaviInicijalneVrednosti(false);
            artikal.lngTrId = trId;
            artikal.lngGrupId = grp;
            artikal.lngJmId = int(msf::DajBrojPolja(polje(r, "Jm_Id")));
            artikal.lngPorId = int(msf::DajBrojPolja(polje(r, "Por_Id")));
            artikal.lngPlId =
                PartnerPoKljucevima(int(msf::DajBrojPolja(polje(r, "Pl_Id_Proizvodjac"))));
            artikal.strBarKod = tekst(r, "Rob_Bar_Kod");
            artikal.strSifra = sifra;
            artikal.strNaziv = tekst(r, "Rob_NAZIV");
            artikal.strSifraDob = tekst(r, "Rob_Sifra_Dob");
            artikal.strStaraSifra = tekst(r, "Rob_Stara_Sifra");
            artikal.blnImaPorez = msf::DajLogickoPolja(polje(r, "Rob_Ima_Porez"));
            artikal.blnAktivna = true;
            robId = dodatoKlasom(artikal.Dodaj(), red_, s("Artikal ") + sifra);
            // The book needs the new article's id, hence its place after Dodaj. For an article
            // that was found, the code lists have been settled above but its book is not written.
            if (ima(b)) knjiga(b, sif, robId);
            porId = artikal.lngPorId;
            robeOvde_.insert(sifra, {robId, grp, porId, artikal.blnImaPorez});
        }
        clsSak sak;
        int zup = zupId;
        if (!sak.PostaviInicijalneVrednosti(zup))
            throw Greska(kIzvorUvoz, s("Stavka ") + QString::number(red_) + s(" nije upisana."));
        sak.lngRobId = robId;
        sak.lngPorId = porId;
        sak.blnOdbijaPDV = msf::DajLogickoPolja(st.value(s("Sup_Odbija_PDV")));
        // A storno receipt's quantities are negative.
        sak.dblKolicina = broj("Sup_Kolicina", "koli~ina", Opseg::Kolicina);
        sak.dblNabCen = broj("Sup_Nab_Cen", "cena", Opseg::NeNegativan);
        sak.dblProdCen = broj("Sup_Prod_Cen", "cena", Opseg::NeNegativan);
        sak.dblRabat = broj("Sup_Rabat", "rabat", Opseg::Procenat);
        // A purchase price of 80 with a rabat of 25 gives 80 * 75 / 100 = 60. It is worked out
        // before proveriVrednosti, which receives it with the other two prices.
        sak.dblNetoCen = sak.dblNabCen * (100 - sak.dblRabat) / 100;
        proveriVrednosti(red_, sak.dblKolicina, {sak.dblNabCen, sak.dblNetoCen, sak.dblProdCen},
                         ukupno);
        const int supId = sak.Dodaj(zup);
        // The line counts as written when Dodaj gives an id and Izmeni returns that same id. After
        // a failed Dodaj the second call is not made.
        if (supId <= 0 || sak.Izmeni(supId) != supId)
            throw Greska(kIzvorUvoz, s("Stavka ") + QString::number(red_) + s(" nije upisana."));
    }
    // Run while the transaction is still open, so that an error here undoes the receipt along with
    // the articles and partners made for it.
    proveriUpisano(s("Zu_Pri"), "Zup_Id", zupId, "Zup_Id", 0);
    proveriUpisano(s("Su_Pri"), "Zup_Id", zupId, "Sup_Red_Br, Sup_Id", 1);
    t.Potvrdi();
    conAccess.Zatvori();
    return zupId;
}

}  // namespace zorel
