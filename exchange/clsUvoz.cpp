#include "exchange/clsUvoz.h"

#include "core/ProveraUvoza.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modStandardneFunkcije.h"
#include "data/DatumPolja.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/OdlozenePoruke.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "data/modFont.h"
#include "masterdata/artikli/clsRoba.h"
#include "masterdata/klasifikacija/clsJM.h"
#include "purchasing/povratnice/clsPovratnicaDobavljacu.h"
#include "purchasing/ulazne/clsZur.h"
#include "sales/prijemnice/clsZak.h"
#include "stock/interne/clsInternaPrijemnica.h"
#include "stock/lokacije/clsZLG.h"
#include "stock/modLager.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include "data/Tekst.h"

namespace zorel {
namespace {

namespace msf = modStandardneFunkcije;
QSqlDatabase baza() { return modBaza::cnBaza(); }
const QString kIzvorUvoz = QStringLiteral("Access");

// Ids that mean the same in every database of the system (seeded code lists).
const QStringList kIstiIdovi{s("Por_Id"), s("Tr_Id"), s("Npl_Id"), s("Tur_Id")};

// The local table's column kinds (AdoTip) by upper-cased name, read once per engine and table.
const QHash<QString, int>& tipoviKolona(const QString& tabela) {
    static QHash<QString, QHash<QString, int>> procitani;
    const QString kljuc = baza().driverName() + u':' + tabela.toUpper();
    auto it = procitani.constFind(kljuc);
    if (it == procitani.constEnd()) {
        // The table is this class's own: never outside input.
        const RecordSet r = Sql::upit(baza(), s("SELECT * FROM ") + tabela + s(" WHERE 1 = 0"));
        QHash<QString, int> tipovi;
        for (int i = 0; i < r.FieldCount(); ++i)
            tipovi.insert(r.definicija(i).ime.toUpper(), r.definicija(i).tip);
        it = procitani.insert(kljuc, tipovi);
    }
    return it.value();
}

// A whole number of a 32-bit column (an ordinal, a year, a count), not negative.
int ceoBroj(int red, const QString& polje, const QVariant& v) {
    const double d = ProveraUvoza::Broj(red, polje, v, ProveraUvoza::Opseg::NeNegativan);
    if (d != std::floor(d) || d > std::numeric_limits<int>::max())
        ProveraUvoza::Odbij(red, polje, v.toString());
    return int(d);
}

// The file's row written into the local table: the columns both have, the key left to the
// database unless given, the given values in place of the file's, other references emptied;
// every value checked for its local column (ProveraUvoza::ZaKolonu, Greska naming `brReda`, the
// document's line, 0 its header). The new key.
int upisi(const RecordSet& red, const QString& tabela, const QString& kljuc,
          const QHash<QString, QVariant>& zamene, int brReda) {
    const QStringList lokalne = Sql::kolone(baza(), tabela);
    const QHash<QString, int>& tipovi = tipoviKolona(tabela);
    QStringList imena, mesta;
    Sql::Vezivanja v;
    for (const QString& k : lokalne) {
        QVariant vrednost;
        bool ima = false;
        for (auto it = zamene.constBegin(); it != zamene.constEnd(); ++it)
            if (it.key().compare(k, Qt::CaseInsensitive) == 0) {
                vrednost = it.value();
                ima = true;
            }
        // The key is the database's unless given.
        if (!ima && k.compare(kljuc, Qt::CaseInsensitive) == 0) continue;
        if (!ima) {
            if (red.indeksPolja(k) < 0) continue;
            const bool referenca = k.endsWith(s("_Id"), Qt::CaseInsensitive) &&
                                   !kIstiIdovi.contains(k, Qt::CaseInsensitive);
            vrednost = referenca ? QVariant() : red.value(k);
            if (vrednost.isNull()) continue;  // the local default
        }
        if (!vrednost.isNull())
            vrednost = ProveraUvoza::ZaKolonu(brReda, k, vrednost,
                                              tipovi.value(k.toUpper(), AdoTip::adEmpty));
        const QString par = s("p") + QString::number(v.size());
        imena << Dijalekt::navedi(k);
        mesta << u':' + par;
        v.push_back({par, vrednost});
    }
    return Sql::skalar(baza(),
                       s("INSERT INTO ") + tabela + s(" (") + imena.join(s(", ")) +
                           s(") VALUES (") + mesta.join(s(", ")) + s(") RETURNING ") + kljuc,
                       v)
        .toInt();
}

// Every number of the written rows of `tabela` whose `kolona` is `id`, as the document's classes
// computed them, finite and within what its column holds; the rows named from `prviRed` on in
// the order given (the header is row 0).
void proveriUpisano(const QString& tabela, const char* kolona, int id, const char* redosled,
                    int prviRed) {
    // The tables and columns are this class's own: never outside input.
    RecordSet r = Sql::upit(baza(),
                            s("SELECT * FROM ") + tabela + s(" WHERE ") + s(kolona) +
                                s(" = :Id ORDER BY ") + s(redosled),
                            {{s("Id"), id}});
    for (int red = prviRed; !r.Eof(); r.MoveNext(), ++red)
        for (int i = 0; i < r.FieldCount(); ++i) {
            const QVariant v = r.value(i);
            if (!v.isNull() && r.definicija(i).tip == AdoTip::adDouble)
                ProveraUvoza::Iznos(red, r.definicija(i).ime, v.toDouble());
        }
}

// The written incoming invoice with its lines and costs.
void proveriUlazniRacun(int zurId) {
    proveriUpisano(s("Zu_Rac"), "Zur_Id", zurId, "Zur_Id", 0);
    proveriUpisano(s("Su_Rac"), "Zur_Id", zurId, "Sur_Red_Br, Sur_Id", 1);
    proveriUpisano(s("UR_Troskovi"), "Zur_Id", zurId, "Ut_Id", 1);
}

// A line's amounts at each of its prices, each within what its column holds, added to the
// document's total (checked the same).
void proveriVrednosti(int red, double kolicina, std::initializer_list<double> cene,
                      double& ukupno) {
    double najveca = 0;
    for (double c : cene) {
        const double v = ProveraUvoza::Iznos(red, s("vrednost"), kolicina * c);
        najveca = std::max(najveca, std::fabs(v));
    }
    ukupno = ProveraUvoza::Iznos(0, s("ukupno"), ukupno + najveca);
}

// The file row's value; Null when its table lacks the column.
QVariant polje(const RecordSet& r, const char* kolona) {
    const int i = r.indeksPolja(s(kolona));
    return i < 0 ? QVariant() : r.value(i);
}
QVariant idIliNull(int id) { return id > 0 ? QVariant(id) : QVariant(); }

int nadji(const QString& sql, const Sql::Vezivanja& v) {
    const QVariant id = Sql::skalar(baza(), sql, v);
    return id.isValid() && !id.isNull() ? id.toInt() : 0;
}

QString tekst(const RecordSet& r, const char* polje) {
    return r.indeksPolja(s(polje)) < 0
               ? QString()
               : ProveraUvoza::Tekst(msf::DajTekstPolja(r.value(s(polje)))).trimmed();
}

// A line's quantity, prices and discount within their ranges, read unrounded, and its amounts
// at each price added to the document's total (proveriVrednosti).
struct BrojeviStavke {
    double kolicina, cena, rabat;
};
BrojeviStavke brojeviStavke(const RecordSet& st, int red, const char* kolicina,
                            std::initializer_list<const char*> cene, const char* rabat,
                            double& ukupno) {
    using ProveraUvoza::Opseg;
    const auto broj = [&](const char* polje, const char* naziv, Opseg o) {
        return st.indeksPolja(s(polje)) < 0
                   ? 0.0
                   : ProveraUvoza::Broj(red, s(naziv), st.value(s(polje)), o);
    };
    BrojeviStavke b{broj(kolicina, "koli~ina", Opseg::NeNegativnaKolicina), 0,
                    broj(rabat, "rabat", Opseg::Procenat)};
    bool prva = true;
    double najveca = 0;
    for (const char* c : cene) {
        const double v = broj(c, "cena", Opseg::NeNegativan);
        if (prva) b.cena = v;
        prva = false;
        najveca = std::max(najveca, v);
    }
    // The largest price gives the largest amount.
    proveriVrednosti(red, b.kolicina, {najveca}, ukupno);
    return b;
}

// A date of the file: Null is no date (an invalid one), anything else read or refused.
QDateTime datumIliPrazan(int red, const char* polje, const QVariant& v) {
    return v.isNull() ? QDateTime() : ProveraUvoza::Datum(red, s(polje), v);
}

// The next ordinal of the series in the year the invoice is booked (today's when it has no
// date).
int redniBroj(bool inostrani, const QVariant& datumKnjizenja) {
    const QDateTime d = datumIliPrazan(0, "datum knji`enja", datumKnjizenja);
    return clsZur::SledeciRedniBroj(inostrani, d.isValid() ? d.date().year() : Sat::danas().year());
}

// The file's natural person found here by its JMBG, else by surname and name, else written; 0
// for none (also when the file carries no such person).
int fizickoLice(const QSqlDatabase& fajl, int id) {
    if (id <= 0 || !fajl.tables().contains(s("Fizicka_Lica"), Qt::CaseInsensitive)) return 0;
    const RecordSet r =
        Sql::upit(fajl, s("SELECT * FROM Fizicka_Lica WHERE Fl_Id = :Id"), {{s("Id"), id}});
    if (r.Eof()) return 0;
    const QString jmbg = tekst(r, "Fl_JMBG");
    int lok = jmbg.isEmpty() ? 0
                             : nadji(s("SELECT MIN(Fl_Id) FROM Fizicka_Lica WHERE Fl_JMBG = :j"),
                                     {{s("j"), jmbg}});
    if (lok <= 0)
        lok = nadji(s("SELECT MIN(Fl_Id) FROM Fizicka_Lica WHERE COALESCE(FL_PREZIME, '') = :p "
                      "AND COALESCE(FL_IME, '') = :i"),
                    {{s("p"), tekst(r, "FL_PREZIME")}, {s("i"), tekst(r, "FL_IME")}});
    return lok > 0 ? lok : upisi(r, s("Fizicka_Lica"), s("Fl_Id"), {}, 0);
}

// Greska unless the file has every table with every column named.
void proveriFajlUvoza(const QSqlDatabase& fajl,
                      std::initializer_list<std::pair<const char*, QStringList>> tabele,
                      const QString& opis) {
    for (const auto& [tabela, kolone] : tabele) {
        const QStringList ima = Sql::kolone(fajl, s(tabela));
        for (const QString& k : kolone)
            if (!ima.contains(k, Qt::CaseInsensitive))
                throw Greska(kIzvorUvoz,
                             s("Fajl nije ") + opis + s(": nema ") + s(tabela) + u'.' + k + u'.');
    }
}

}  // namespace

void clsUvoz::UspostaviVezu() { conAccess.Otvori(sesija().strAccessPath); }

void clsUvoz::UspostaviVezu(const QString& fajl) {
    if (!QFileInfo(fajl).isFile()) throw Greska(kIzvorUvoz, s("Fajl ne postoji: ") + fajl);
    conAccess.Otvori(fajl);
}

void clsUvoz::Access_UveziTabele(const QString& strIme, bool blnUvestiNadredjene) {
    const QString t = katalog_.Tabela(strIme);
    const QString kljucT = katalog_.Kljuc(t);
    if (!conAccess.db().tables().contains(t, Qt::CaseInsensitive))
        throw Greska(ProveraUvoza::kIzvor, s("Fajl nema tabelu ") + t + u'.');
    const RecordSet redovi = Sql::upit(conAccess.db(), s("SELECT ") + Dijalekt::navedi(kljucT) +
                                                           s(" FROM ") + Dijalekt::navedi(t));
    Transakcija tr;
    QSet<QString> upisane;
    red_ = 0;
    for (RecordSet r = redovi; !r.Eof(); r.MoveNext()) {
        ++red_;
        const double id =
            ProveraUvoza::Broj(red_, kljucT, r.value(0), ProveraUvoza::Opseg::NeNegativan);
        QSet<QString> poseceni;
        uveziRed(t, qint64(id), poseceni, upisane);
    }
    (void)blnUvestiNadredjene;
    for (const QString& u : upisane) Dijalekt::uskladiIdentitet(baza(), u, katalog_.Kljuc(u));
    tr.Potvrdi();
}

void clsUvoz::Access_UveziTabelu(const QString& strIme, int lngId, bool blnUvestiNadredjene) {
    (void)blnUvestiNadredjene;
    Transakcija tr;
    QSet<QString> poseceni, upisane;
    red_ = 1;
    uveziRed(strIme, lngId, poseceni, upisane);
    for (const QString& u : upisane) Dijalekt::uskladiIdentitet(baza(), u, katalog_.Kljuc(u));
    tr.Potvrdi();
}

void clsUvoz::uveziRed(const QString& tabela, qint64 id, QSet<QString>& poseceni,
                       QSet<QString>& upisane) {
    const QString t = katalog_.Tabela(tabela);
    const QString kljucT = katalog_.Kljuc(t);
    const QString oznaka = t.toLower() + u':' + QString::number(id);
    if (poseceni.contains(oznaka)) return;
    poseceni.insert(oznaka);
    const QString uslov = s(" WHERE ") + Dijalekt::navedi(kljucT) + s(" = :Id");
    const auto imaOvde = [&] {
        return Sql::skalar(baza(), s("SELECT COUNT(*) FROM ") + Dijalekt::navedi(t) + uslov,
                           {{s("Id"), id}})
                   .toLongLong() > 0;
    };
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
        if (red.indeksPolja(kolona) < 0) continue;
        const QVariant v = red.value(kolona);
        if (v.isNull()) continue;
        const double r = ProveraUvoza::Broj(red_, kolona, v, ProveraUvoza::Opseg::Konacan);
        if (r > 0) uveziRed(roditelj, qint64(r), poseceni, upisane);
    }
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
        upisane.insert(t);
    }
}

bool clsUvoz::uFajlu(const char* tabela) {
    return conAccess.db().tables().contains(QLatin1String(tabela), Qt::CaseInsensitive);
}

RecordSet clsUvoz::izFajla(const QString& sql, const QVariant& id) {
    return Sql::upit(conAccess.db(), sql, {{s("Id"), id}});
}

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
    if (lok <= 0)
        lok = nadji(s("SELECT MIN(Pl_Id) FROM Pravna_Lica WHERE Pl_Naziv = :n"),
                    {{s("n"), tekst(r, "Pl_Naziv")}});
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
    }
    return preslikano_[k] = lok;
}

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

int clsUvoz::podrazumevaniLager() {
    const QString jedini = modLager::DajPodrazumevaniZlgId();
    if (!jedini.isEmpty()) return jedini.toInt();
    blnTrebaLager = lngZlgIzabran <= 0;
    return lngZlgIzabran;
}

int clsUvoz::Access_UveziUlazniRacun(const QString& fajl, int lngRbrLagera) {
    if (!QFileInfo::exists(fajl)) throw Greska(kIzvorUvoz, s("Fajl ne postoji: ") + fajl);
    conAccess.Otvori(fajl);
    preslikano_.clear();
    const RecordSet z = izFajla(s("SELECT * FROM Zu_Rac ORDER BY Zur_Id"), QVariant());
    if (z.Eof()) throw Greska(kIzvorUvoz, s("U fajlu nema ulaznog ra~una."));
    const int zlg = lager(lngRbrLagera);
    // One transaction: a refused number of the header or of any line leaves nothing behind.
    Transakcija t;
    const bool ino = msf::DajLogickoPolja(z.value(s("Zur_Ino")));
    red_ = 0;
    const int pl = partner(z.value(s("Pl_Id")).toInt());
    const int fl = pl > 0 ? 0 : fizickoLice(conAccess.db(), z.value(s("Fl_Id")).toInt());
    const int zurId = upisi(z, s("Zu_Rac"), s("Zur_Id"),
                            {{s("Kom_Id"), sesija().lngKomId},
                             {s("Pl_Id"), pl > 0 ? QVariant(pl) : QVariant()},
                             {s("Fl_Id"), fl > 0 ? QVariant(fl) : QVariant()},
                             {s("Zlg_Id"), zlg},
                             {s("Zur_Red_Br"), redniBroj(ino, z.value(s("Zur_Datum_Knjizenja")))},
                             {s("Zur_Proknjizeno"), 0},
                             {s("Zur_Proknjizeno_Fin"), 0},
                             {s("Zur_Storno"), 0},
                             {s("Zur_Rbr_Kalk"), 0}},
                            0);
    RecordSet st = izFajla(s("SELECT * FROM Su_Rac WHERE Zur_Id = :Id ORDER BY Sur_Red_Br, Sur_Id"),
                           z.value(s("Zur_Id")));
    double ukupno = 0;
    for (red_ = 1; !st.Eof(); st.MoveNext(), ++red_) {
        brojeviStavke(st, red_, "Sur_Kolicina", {"Sur_Nab_Cen", "Sur_Neto_Cen", "Sur_Prod_Cen"},
                      "Sur_Rabat", ukupno);
        upisi(st, s("Su_Rac"), s("Sur_Id"),
              {{s("Zur_Id"), zurId}, {s("Rob_Id"), roba(st.value(s("Rob_Id")).toInt())}}, red_);
    }
    if (!clsZur().IzracunajTroskove(zurId))
        throw Greska(kIzvorUvoz, s("Tro{kovi uvezenog ra~una nisu izra~unati."));
    proveriUlazniRacun(zurId);
    t.Potvrdi();
    conAccess.Zatvori();
    return zurId;
}

int clsUvoz::Access_UveziIzlazniRacun(const QString& fajl, int lngRbrLagera) {
    if (!QFileInfo::exists(fajl)) throw Greska(kIzvorUvoz, s("Fajl ne postoji: ") + fajl);
    conAccess.Otvori(fajl);
    preslikano_.clear();
    const RecordSet z = izFajla(s("SELECT * FROM Zi_Rac ORDER BY Zir_Id"), QVariant());
    if (z.Eof()) throw Greska(kIzvorUvoz, s("U fajlu nema izlaznog ra~una."));
    // The issuing firm's legal person is the supplier.
    const RecordSet firma = izFajla(
        s("SELECT p.Pl_Id FROM Pravna_Lica p JOIN Komitenti k ON k.Pl_Id = p.Pl_Id WHERE k.Kom_Id "
          "= :Id"),
        z.value(s("Kom_Id")));
    const int zlg = lager(lngRbrLagera);
    Transakcija t;
    red_ = 0;
    const int pl = firma.Eof() ? 0 : partner(firma.value(0).toInt());
    const QString brDok =
        tekst(z, "Zir_Br_Dok").isEmpty() ? tekst(z, "Zir_Red_Br") : tekst(z, "Zir_Br_Dok");
    const double porez =
        ProveraUvoza::Broj(0, s("porez"), z.value(s("Zir_Porez")), ProveraUvoza::Opseg::Konacan);
    const QDateTime datum = datumIliPrazan(0, "datum", z.value(s("Zir_Datum")));
    const QDateTime valuta = datumIliPrazan(0, "valuta", z.value(s("Zir_Valuta")));
    const auto iliNull = [](const QDateTime& d) { return d.isValid() ? QVariant(d) : QVariant(); };
    RecordSet prazno = RecordSet::napravi({{s("x"), AdoTip::adInteger, 4}});
    const int zurId = upisi(prazno, s("Zu_Rac"), s("Zur_Id"),
                            {{s("Kom_Id"), sesija().lngKomId},
                             {s("Pl_Id"), pl > 0 ? QVariant(pl) : QVariant()},
                             {s("Zlg_Id"), zlg},
                             {s("Zur_Red_Br"), redniBroj(false, iliNull(datum))},
                             {s("Zur_Br_Dok"), brDok},
                             {s("Zur_Datum"), iliNull(datum)},
                             {s("Zur_Datum_Knjizenja"), iliNull(datum)},
                             {s("Zur_Valuta"), iliNull(valuta)},
                             {s("Zur_Vrednost"), z.value(s("Zir_Vrednost"))},
                             {s("Zur_Porez"), porez},
                             {s("Zur_PDV"), porez != 0 ? -1 : 0}},
                            0);
    RecordSet st = izFajla(s("SELECT * FROM Si_Rac WHERE Zir_Id = :Id ORDER BY Sir_Red_Br, Sir_Id"),
                           z.value(s("Zir_Id")));
    double ukupno = 0;
    for (red_ = 1; !st.Eof(); st.MoveNext(), ++red_) {
        const BrojeviStavke b =
            brojeviStavke(st, red_, "Sir_Kolicina", {"Sir_Cena"}, "Sir_Rabat", ukupno);
        upisi(prazno, s("Su_Rac"), s("Sur_Id"),
              {{s("Zur_Id"), zurId},
               {s("Rob_Id"), roba(st.value(s("Rob_Id")).toInt())},
               {s("Por_Id"), st.value(s("Por_Id"))},
               {s("Sur_Red_Br"), st.value(s("Sir_Red_Br"))},
               {s("Sur_Kolicina"), b.kolicina},
               {s("Sur_Nab_Cen"), b.cena},
               {s("Sur_Rabat"), b.rabat},
               {s("Sur_Neto_Cen"), b.cena * (100 - b.rabat) / 100},
               {s("Sur_Odbija_PDV"), -1}},
              red_);
    }
    if (!clsZur().IzracunajTroskove(zurId))
        throw Greska(kIzvorUvoz, s("Tro{kovi uvezenog ra~una nisu izra~unati."));
    proveriUlazniRacun(zurId);
    t.Potvrdi();
    conAccess.Zatvori();
    return zurId;
}

int clsUvoz::Access_UveziPovratnicuDobavljacu(const QString& fajl) {
    if (!QFileInfo::exists(fajl)) throw Greska(kIzvorUvoz, s("Fajl ne postoji: ") + fajl);
    conAccess.Otvori(fajl);
    preslikano_.clear();
    proveriFajlUvoza(conAccess.db(),
                     {{"Zu_Pov", {s("Zup_Id"), s("Pl_Id"), s("Zup_Br_Dok"), s("Zup_Datum")}},
                      {"Su_Pov",
                       {s("Zup_Id"), s("Rob_Id"), s("Sup_Red_Br"), s("Sup_Kolicina"), s("Sup_Cena"),
                        s("Sup_Prod_Cena")}},
                      {"Pravna_Lica", {s("Pl_Id"), s("Pl_Naziv"), s("Pl_PIB")}},
                      {"Roba", {s("Rob_Id"), s("Rob_Sifra")}}},
                     s("povratnica dobavlja~u"));
    const RecordSet z = izFajla(s("SELECT * FROM Zu_Pov ORDER BY Zup_Id"), QVariant());
    if (z.Eof()) throw Greska(kIzvorUvoz, s("U fajlu nema povratnice."));
    const int zlg = lager(0);
    // One transaction: a refused number of any line leaves nothing behind.
    Transakcija t;
    red_ = 0;
    const int pl = partner(z.value(s("Pl_Id")).toInt());
    if (pl <= 0) throw Greska(kIzvorUvoz, s("Dobavlja~ povratnice nije u fajlu."));
    const QDateTime datum = z.value(s("Zup_Datum")).isNull()
                                ? Sat::danas().startOfDay()
                                : ProveraUvoza::Datum(0, s("datum"), z.value(s("Zup_Datum")));
    clsPovratnicaDobavljacu p;
    // The sender's number is a proposal here: taken in this firm and year, the next free one.
    p.strPredlozeniBrdok = tekst(z, "Zup_Br_Dok");
    const int zup =
        p.Dodaj(pl, 0, zlg, 0, 0, clsPovratnicaDobavljacu::SledeciRedniBroj(datum.date().year()),
                tekst(z, "Zup_Br_Dok"), datum, tekst(z, "Zup_Napomena"), false);
    if (zup <= 0) throw Greska(kIzvorUvoz, s("Povratnica nije upisana."));
    RecordSet st = izFajla(s("SELECT * FROM Su_Pov WHERE Zup_Id = :Id ORDER BY Sup_Red_Br, Sup_Id"),
                           z.value(s("Zup_Id")));
    double ukupno = 0;
    for (red_ = 1; !st.Eof(); st.MoveNext(), ++red_) {
        const BrojeviStavke b =
            brojeviStavke(st, red_, "Sup_Kolicina", {"Sup_Cena", "Sup_Prod_Cena"}, "", ukupno);
        const double prodajna = ProveraUvoza::Broj(red_, s("cena"), st.value(s("Sup_Prod_Cena")),
                                                   ProveraUvoza::Opseg::NeNegativan);
        if (p.DodajStavku(zup, roba(st.value(s("Rob_Id")).toInt()), 0, red_, b.kolicina, b.cena,
                          prodajna) <= 0)
            throw Greska(kIzvorUvoz, s("Stavka ") + QString::number(red_) + s(" nije upisana."));
    }
    proveriUpisano(s("Zu_Pov"), "Zup_Id", zup, "Zup_Id", 0);
    proveriUpisano(s("Su_Pov"), "Zup_Id", zup, "Sup_Red_Br, Sup_Id", 1);
    t.Potvrdi();
    conAccess.Zatvori();
    return zup;
}

// The local group of the file's group: the firm's group of the same ordinal, else a new one of
// the article's type; 0 when the file has no such group or the new one has no name.
int clsUvoz::grupaPrenosa(int id, const QVariant& trId) {
    if (id <= 0 || !uFajlu("Grupe_Roba")) return 0;
    const QString k = s("Grupe_Roba:") + QString::number(id);
    if (preslikano_.contains(k)) return preslikano_[k];
    RecordSet g = redFajla("Grupe_Roba", "Grp_Id", id);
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
        lok = redBr.isNull() ? 0 : grupePoRedBr_.value(redBr.toInt());
        naziv = modFont::WinUUnicode(naziv);
    }
    if (lok <= 0 && !naziv.isEmpty()) {
        RecordSet prazno = RecordSet::napravi({{s("x"), AdoTip::adInteger, 4}});
        lok = upisi(prazno, s("Grupe_Roba"), s("Grp_Id"),
                    {{s("Kom_Id"), sesija().lngKomId},
                     {s("Tr_Id"), trId.isNull() ? QVariant() : QVariant(trId.toInt())},
                     {s("Grp_Red_Br"), redBr.isNull() ? QVariant() : QVariant(redBr.toInt())},
                     {s("Grp_Naziv"), naziv},
                     {s("Grp_Opis"), tekst(g, "Grp_Opis")},
                     {s("Grp_Oznaka"), tekst(g, "Grp_Oznaka")}},
                    red_);
        if (lok > 0 && !poNazivu_ && !redBr.isNull()) grupePoRedBr_.insert(redBr.toInt(), lok);
    }
    return preslikano_[k] = std::max(lok, 0);
}

// What the files that become an internal receipt differ in: their tables and columns (fixed in
// code) and a new article's unit and price.
struct clsUvoz::FajlUInternu {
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
const clsUvoz::FajlUInternu kFajlStarePrenosnice = [] {
    clsUvoz::FajlUInternu v = kFajlPrenosnice;
    v.cenaRobe = false;
    v.stara = true;
    return v;
}();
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

int clsUvoz::robaPrenosa(int id, const FajlUInternu& v) {
    const QString k = s("Roba:") + QString::number(id);
    if (preslikano_.contains(k)) return preslikano_[k];
    RecordSet r = redFajla("Roba", "Rob_Id", id);
    if (r.Eof())
        throw Greska(kIzvorUvoz,
                     s("Artikal stavke ") + QString::number(red_) + s(" nije u fajlu."));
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
        if (!v.stara) lokalna->second = grp;
    } else {
        // A new article's unit: the local one of the file's id, else of the file unit's name
        // (made when missing).
        const int jmUFajlu = r.value(s("Jm_Id")).toInt();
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
        if (v.knjige) knjigaPrenosa(id, lok);
        robePoSifri_.insert(sifraRobe, {lok, grp});
    }
    return preslikano_[k] = lok;
}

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

int clsUvoz::uInternu(const QString& fajl, const FajlUInternu& v) {
    if (fajl.isEmpty() || (!v.stara && !fajl.right(3).toUpper().endsWith(s("MDB")))) return 0;
    if (!QFileInfo::exists(fajl)) throw Greska(kIzvorUvoz, s("Fajl ne postoji: ") + fajl);
    conAccess.Otvori(fajl);
    preslikano_.clear();
    robePoSifri_.clear();
    ucitaneRobe_ = false;
    tabeleFajla_.clear();
    grupePoRedBr_.clear();
    ucitaneGrupe_ = false;
    const auto k = [](const char* c) { return QLatin1String(c); };
    proveriFajlUvoza(conAccess.db(),
                     {{v.zaglavlje, {k(v.kljuc), k(v.brDok), k(v.datum)}},
                      {v.stavke,
                       {k(v.kljuc), s("Rob_Id"), k(v.redBr), k(v.kljucStavke), k(v.kolicina),
                        k(v.cena), k(v.prodCena)}},
                      {"Roba", {s("Rob_Id"), s("Rob_Sifra"), s("Grp_Id"), s("Jm_Id")}}},
                     k(v.opis));
    poNazivu_ = v.knjige;
    if (v.knjige)
        for (const auto& [tabela, kolone] : kKnjizarskeTabele)
            if (uFajlu(tabela)) proveriFajlUvoza(conAccess.db(), {{tabela, kolone}}, k(v.opis));
    // The tables and columns are this class's own, checked above: never outside input.
    const RecordSet z =
        izFajla(s("SELECT * FROM ") + k(v.zaglavlje) + s(" ORDER BY ") + k(v.kljuc), QVariant());
    if (z.Eof()) throw Greska(kIzvorUvoz, k(v.nema));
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
        proveriVrednosti(red_, kolicina, {cena, prodajna}, ukupno);
        const int robId = robaPrenosa(st.value(s("Rob_Id")).toInt(), v);
        if (robId <= 0) continue;
        if (p.DodajStavku(zip, robId, ++rbr, kolicina, cena, prodajna) <= 0)
            throw Greska(kIzvorUvoz, s("Stavka ") + QString::number(red_) + s(" nije upisana."));
    }
    proveriUpisano(s("Zint_Pri"), "Zip_Id", zip, "Zip_Id", 0);
    proveriUpisano(s("Sint_Pri"), "Zip_Id", zip, "Sip_Red_Br, Sip_Id", 1);
    t.Potvrdi();
    conAccess.Zatvori();
    return zip;
}

int clsUvoz::sifarnikKnjige(const char* tabela, const char* kljucK, const char* naziv,
                            const QVariant& id) {
    if (id.toInt() <= 0 || !conAccess.db().tables().contains(s(tabela), Qt::CaseInsensitive))
        return 0;
    const QString k = s(tabela) + u':' + id.toString();
    if (preslikano_.contains(k)) return preslikano_[k];
    const RecordSet r =
        izFajla(s("SELECT * FROM ") + s(tabela) + s(" WHERE ") + s(kljucK) + s(" = :Id"), id);
    if (r.Eof()) return 0;
    int lok = nadji(s("SELECT MIN(") + s(kljucK) + s(") FROM ") + s(tabela) + s(" WHERE ") +
                        s(naziv) + s(" = :n"),
                    {{s("n"), tekst(r, naziv)}});
    if (lok <= 0) lok = upisi(r, s(tabela), s(kljucK), {}, red_);
    return preslikano_[k] = lok;
}

void clsUvoz::knjiga(int robIdUFajlu, int robId) {
    if (!conAccess.db().tables().contains(s("Knjige"), Qt::CaseInsensitive)) return;
    const RecordSet r = izFajla(s("SELECT * FROM Knjige WHERE Knj_Id = :Id"), robIdUFajlu);
    if (r.Eof()) return;
    const auto id = [](int v) { return v > 0 ? QVariant(v) : QVariant(); };
    const auto polje = [&](const char* p) {
        return r.indeksPolja(s(p)) < 0 ? QVariant() : ProveraUvoza::Tekst(r.value(s(p)));
    };
    const auto broj = [&](const char* p) {
        return ProveraUvoza::Broj(red_, s(p), polje(p), ProveraUvoza::Opseg::Konacan);
    };
    const auto ceo = [&](const char* p) { return ceoBroj(red_, s(p), polje(p)); };
    const QDateTime promena = datumIliPrazan(red_, "Knj_Datum_Promene", polje("Knj_Datum_Promene"));
    Sql::izvrsi(
        baza(),
        s("INSERT INTO Knjige (Knj_Id, Kpis_Id, Jz_Id, Opr_Id, Pl_Id_Izdavac, Knj_Naziv, "
          "Knj_Autor, Knj_Godina, Knj_ISBN, Knj_Datum_Promene, Knj_Rabat, Knj_Popust, "
          "Knj_Broj_Strana, Knj_Dimenzija, Knj_Opis, Knj_Web, Knj_Lokacija, Knj_Internet_Cena) "
          "VALUES (:Knj, :Kpis, :Jz, :Opr, :Izd, :Naziv, :Autor, :Godina, :ISBN, :Datum, :Rabat, "
          ":Popust, :Strana, :Dim, :Opis, :Web, :Lok, :Cena)"),
        {{s("Knj"), robId},
         {s("Kpis"),
          id(sifarnikKnjige("Knjizevna_Pisma", "Kpis_Id", "Kpis_Naziv", r.value(s("Kpis_Id"))))},
         {s("Jz"), id(sifarnikKnjige("Jezici", "Jz_Id", "Jz_Naziv", r.value(s("Jz_Id"))))},
         {s("Opr"), id(sifarnikKnjige("Oprema", "Opr_Id", "Opr_Naziv", r.value(s("Opr_Id"))))},
         {s("Izd"), id(partner(r.value(s("Pl_Id_Izdavac")).toInt()))},
         {s("Naziv"), tekst(r, "Knj_Naziv")},
         {s("Autor"), tekst(r, "Knj_Autor")},
         {s("Godina"), ceo("Knj_Godina")},
         {s("ISBN"), tekst(r, "Knj_ISBN")},
         {s("Datum"), promena.isValid() ? QVariant(promena) : QVariant()},
         {s("Rabat"), broj("Knj_Rabat")},
         {s("Popust"), ProveraUvoza::Broj(red_, s("popust"), polje("Knj_Popust"),
                                          ProveraUvoza::Opseg::Procenat)},
         {s("Strana"), ceo("Knj_Broj_Strana")},
         {s("Dim"), ceo("Knj_Dimenzija")},
         {s("Opis"), tekst(r, "Knj_Opis")},
         {s("Web"), msf::DajLogickoPolja(polje("Knj_Web")) ? -1 : 0},
         {s("Lok"), tekst(r, "Knj_Lokacija")},
         {s("Cena"), broj("Knj_Internet_Cena")}});
}

int clsUvoz::Access_UveziPrijemnicu(const QString& fajl, int lngZlgRedBr) {
    if (fajl.isEmpty()) return 0;
    if (!QFileInfo::exists(fajl)) throw Greska(kIzvorUvoz, s("Fajl ne postoji: ") + fajl);
    conAccess.Otvori(fajl);
    preslikano_.clear();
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
    int zlg = 0;
    try {
        zlg = lager(lngZlgRedBr);
    } catch (const Greska&) {
        // No location chosen: nothing is made, nothing said.
        if (lngZlgRedBr == 0) return 0;
        throw;
    }
    // One transaction: a refused number of the header or of any line leaves nothing behind.
    Transakcija t;
    red_ = 0;
    const int pl = partner(z.value(s("Pl_Id")).toInt());
    const auto datum = [&](const char* p) { return datumIliPrazan(0, p, z.value(s(p))); };
    clsZak zak;
    bool ino = false;
    if (!zak.PostaviInicijalneVrednosti(ino))
        throw Greska(kIzvorUvoz, s("Prijemnica nije pripremljena."));
    zak.lngZlgId = zlg;
    zak.lngPlId = pl;
    zak.lngFlId = 0;
    zak.lngMagId = 0;
    zak.lngRedBr = ceoBroj(0, s("redni broj"), z.value(s("Zup_Red_Br")));
    zak.strBrdok = tekst(z, "Zup_Br_Dok");
    zak.datDatum = datum("Zup_Datum");
    zak.datDatumPrijema = datum("Zup_Datum_Prijema");
    zak.blnPDV = msf::DajLogickoPolja(z.value(s("Zup_PDV")));
    zak.strNapomena = tekst(z, "Zup_Napomena");
    const int zupId = zak.Dodaj();
    if (zupId <= 0) throw Greska(kIzvorUvoz, s("Prijemnica nije upisana."));
    RecordSet st = izFajla(s("SELECT * FROM Su_Pri WHERE Zup_Id = :Id ORDER BY Sup_Red_Br, Sup_Id"),
                           z.value(s("Zup_Id")));
    clsRoba artikal;
    double ukupno = 0;
    for (red_ = 1; !st.Eof(); st.MoveNext(), ++red_) {
        using ProveraUvoza::Opseg;
        const auto broj = [&](const char* polje, const char* naziv, Opseg o) {
            return ProveraUvoza::Broj(red_, s(naziv), st.value(s(polje)), o);
        };
        const int uFajlu = st.value(s("Rob_Id")).toInt();
        const RecordSet izFajlaRoba =
            izFajla(s("SELECT Rob_Sifra FROM Roba WHERE Rob_Id = :Id"), uFajlu);
        const bool novaRoba =
            !izFajlaRoba.Eof() && !preslikano_.contains(s("Roba:") + QString::number(uFajlu)) &&
            nadji(s("SELECT MIN(Rob_Id) FROM Roba WHERE Kom_Id = :k AND Rob_Sifra = :s"),
                  {{s("k"), sesija().lngKomId}, {s("s"), tekst(izFajlaRoba, "Rob_Sifra")}}) <= 0;
        const int robId = roba(uFajlu);
        // An article that was here already gets no book record from the file.
        if (novaRoba) knjiga(uFajlu, robId);
        if (!artikal.PostaviSvojstva(robId))
            throw Greska(kIzvorUvoz,
                         s("Artikal stavke ") + QString::number(red_) + s(" nije na|en."));
        clsSak sak;
        int zup = zupId;
        if (!sak.PostaviInicijalneVrednosti(zup))
            throw Greska(kIzvorUvoz, s("Stavka ") + QString::number(red_) + s(" nije upisana."));
        sak.lngRobId = robId;
        sak.lngPorId = artikal.lngPorId;
        sak.blnOdbijaPDV = msf::DajLogickoPolja(st.value(s("Sup_Odbija_PDV")));
        // A storno receipt's quantities are negative.
        sak.dblKolicina = broj("Sup_Kolicina", "koli~ina", Opseg::Kolicina);
        sak.dblNabCen = broj("Sup_Nab_Cen", "cena", Opseg::NeNegativan);
        sak.dblProdCen = broj("Sup_Prod_Cen", "cena", Opseg::NeNegativan);
        sak.dblRabat = broj("Sup_Rabat", "rabat", Opseg::Procenat);
        sak.dblNetoCen = sak.dblNabCen * (100 - sak.dblRabat) / 100;
        proveriVrednosti(red_, sak.dblKolicina, {sak.dblNabCen, sak.dblNetoCen, sak.dblProdCen},
                         ukupno);
        const int supId = sak.Dodaj(zup);
        if (supId <= 0 || sak.Izmeni(supId) != supId)
            throw Greska(kIzvorUvoz, s("Stavka ") + QString::number(red_) + s(" nije upisana."));
    }
    proveriUpisano(s("Zu_Pri"), "Zup_Id", zupId, "Zup_Id", 0);
    proveriUpisano(s("Su_Pri"), "Zup_Id", zupId, "Sup_Red_Br, Sup_Id", 1);
    t.Potvrdi();
    conAccess.Zatvori();
    return zupId;
}

}  // namespace zorel
