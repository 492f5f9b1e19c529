#include "exchange/UvozPomocnici.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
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
#include "data/Tekst.h"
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

namespace zorel::uvoz {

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

bool ima(const RecordSet& r) { return r.IsOpen() && !r.Eof(); }

// A class's add that gave no id stops the import: its own message follows the rollback.
int dodatoKlasom(int id, int red, const QString& sta) {
    if (id > 0) return id;
    throw Greska(kIzvorUvoz, (red > 0 ? s("Red ") + QString::number(red) + s(": ") : QString()) +
                                 sta + s(" nije upisan."));
}

QDateTime datumReda(const RecordSet& r, int red, const char* kolona) {
    return r.indeksPolja(s(kolona)) < 0 ? QDateTime()
                                        : datumIliPrazan(red, kolona, polje(r, kolona));
}

}  // namespace zorel::uvoz
