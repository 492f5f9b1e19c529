// Sending a period's documents: the two entries, the lists of kinds and documents, the choice
// of kinds and the dispatch to each kind's writer.
#include "core/Izbori.h"
#include "core/Parametri.h"
#include "core/Sat.h"
#include "core/firme/clsKomitent.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/DBAccess.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "exchange/prenos/KesSlanja.h"
#include "exchange/prenos/VrsteZaPrenos.h"
#include "exchange/prenos/clsPrenos.h"
#include "stock/dokumenti/clsDokument.h"

#include <QSqlDatabase>

namespace zorel {
namespace {

using namespace prenos;
using modStandardneFunkcije::DajLogickoPolja;
using modStandardneFunkcije::DajTekstPolja;

const QString kNaslovSlanja = QStringLiteral("Prenos");

RecordSet noviPrenos() {
    return RecordSet::napravi({{s("Red_Br"), AdoTip::adInteger, 4},
                               {s("Dokument"), AdoTip::adVarWChar, 15},
                               {s("Ident"), AdoTip::adInteger, 4},
                               {s("Br_Dok"), AdoTip::adVarChar, 30},
                               {s("Datum"), AdoTip::adDate, 8},
                               {s("Partner"), AdoTip::adVarWChar, 250}});
}

// The header table on the main connection, compared as the engines name it.
bool imaTabelu(const QString& tabela) {
    const QStringList sve = modBaza::cnBaza().tables();
    for (const QString& t : sve)
        if (t.compare(tabela, Qt::CaseInsensitive) == 0) return true;
    return false;
}

int ceoFirme(const char* kolona) {
    clsKomitent k;
    k.Vidi(sesija().lngKomId);
    if (!k.rsJedno.IsOpen() || k.rsJedno.RecordCount() == 0) return 0;
    k.rsJedno.MoveFirst();
    return k.rsJedno.value(s(kolona)).toInt();
}

}  // namespace

namespace prenos {
RecordSet noviIzbor() {
    return RecordSet::napravi({{s("Red_Br"), AdoTip::adInteger, 4},
                               {s("Dokument"), AdoTip::adVarWChar, 150},
                               {s("Oznaka"), AdoTip::adVarChar, 10},
                               {s("Broj"), AdoTip::adInteger, 4},
                               {s("Prenos"), AdoTip::adBoolean, 1},
                               {s("Stavke"), AdoTip::adBoolean, 1}});
}
}  // namespace prenos

// ---- Entries

void clsPrenos::PrenosOdKomitentaNaServer() {
    if (sesija().strPrenos != QLatin1String("KOMITENT")) return;
    if (!PostavljanjeIDova()) return;
    PosaljiDokumente();
    DiskonektujServerZaPrenos();
}

void clsPrenos::PrenosOdPoslovneJediniceNaServerZaPrenos() {
    if (ceoFirme("Pj_Id") == 0) return;
    if (!PostavljanjeIDova_PJ_Centrala()) return;
    PosaljiDokumente();
    DiskonektujServerZaPrenos();
}

// ---- The lists

bool clsPrenos::DokumentSePrenosi(const QString& strOznaka, bool* blnStavke) {
    clsDokument d;
    const int dokId = d.NadjiPoOznaci(strOznaka);
    if (dokId == -1) {
        modOpsti::PrikaziPoruku(4, 4, kNaslovSlanja,
                                s("Dokument ") + strOznaka + s(" ne postoji!!!"));
        return false;
    }
    if (dokId < 1 || !d.Vidi(dokId) || !d.rsJedno.IsOpen() || d.rsJedno.RecordCount() == 0)
        return false;
    d.rsJedno.MoveFirst();
    *blnStavke = DajLogickoPolja(d.rsJedno.value(s("Prenos_Stavke")));
    return DajLogickoPolja(d.rsJedno.value(s("Prenos")));
}

void clsPrenos::IzlistajZaPrenosNaServerZaPrenos(const QString& strProcedura, const QDateTime& dtOd,
                                                 const QDateTime& dtDo, RecordSet& rs) {
    rs = dba().RunSPReturnRS(strProcedura, {parametri::firma(), parametri::datum(s("@Od"), dtOd),
                                            parametri::datum(s("@Do"), dtDo)});
}

void clsPrenos::DodajVrstuSaPartnerom(int vrsta, const QDateTime& dtOd, const QDateTime& dtDo) {
    dodajVrstu(vrsta, dtOd, dtDo, true);
}

void clsPrenos::DodajVrstuBezPartnera(int vrsta, const QDateTime& dtOd, const QDateTime& dtDo) {
    dodajVrstu(vrsta, dtOd, dtDo, false);
}

// A kind takes part when its type exists with Prenos set, its header table exists and a writer
// is registered for its code.
void clsPrenos::dodajVrstu(int vrsta, const QDateTime& dtOd, const QDateTime& dtDo,
                           bool saPartnerom) {
    const VrstaZaPrenos& v = vrsteZaPrenos()[size_t(vrsta)];
    const QString oznaka = s(v.oznaka);
    bool stavkeTipa = false;
    if (!DokumentSePrenosi(oznaka, &stavkeTipa)) return;
    if (!imaTabelu(tabela(v)) || !pisac(oznaka)) return;
    RecordSet dokumenti;
    IzlistajZaPrenosNaServerZaPrenos(imeListe(v), dtOd, dtDo, dokumenti);
    const int broj = dokumenti.IsOpen() ? dokumenti.RecordCount() : 0;
    const Sesija& ses = sesija();
    const QString tip = ses.strTipIR.toUpper();
    const bool stavke = v.robna ? (tip == s("BREM") || tip == s("SELVAR") || stavkeTipa)
                                : (ses.strVrstaDelatnosti == s("BREM") || stavkeTipa);
    ++brojac1_;
    rsIzborZaPrenos.dodajRed(
        {brojac1_, s(v.naziv), oznaka, broj > 0 ? QVariant(broj) : QVariant(), broj > 0, stavke});
    if (broj == 0) return;
    const QString id = kljuc(v);
    const QString brDok = brojDokumenta(v);
    const QString datum = s(v.prefiks) + s("_Datum");
    for (dokumenti.MoveFirst(); !dokumenti.Eof(); dokumenti.MoveNext())
        rsPrenos.dodajRed(
            {0, oznaka, dokumenti.value(id).toInt(),
             DajTekstPolja(dokumenti.value(brDok)).trimmed(), dokumenti.value(datum),
             saPartnerom ? DajTekstPolja(dokumenti.value(s("Pl_Naziv"))).trimmed() : QString()});
}

void clsPrenos::NapuniListuZaPrenos() {
    brojac1_ = 0;
    brojac2_ = 0;
    izbori::Dana& d = izbori::dana();
    d.strTip = s("1100");
    d.blnIzbor = false;
    const bool jedinica = ceoFirme("Pj_Id") != 0;
    if (jedinica) {
        d.dtOd = QDateTime(Sat::danas(), QTime(0, 0));
        d.dtDo = d.dtOd;
    } else {
        d.dtOd = QDateTime();
        d.dtDo = QDateTime();
    }
    if (razgovor().izborDana) razgovor().izborDana(d);
    if (!d.blnIzbor) return;
    // Dates the chooser left unset: its own defaults, the current year.
    const int godina = Sat::danas().year();
    const QDateTime od = d.dtOd.isValid() ? d.dtOd : QDateTime(QDate(godina, 1, 1), QTime(0, 0));
    const QDateTime doDana =
        d.dtDo.isValid() ? d.dtDo : QDateTime(QDate(godina, 12, 31), QTime(0, 0));
    rsIzborZaPrenos = noviIzbor();
    rsPrenos = noviPrenos();
    const auto vrste = vrsteZaPrenos();
    for (size_t i = 0; i < vrste.size(); ++i) {
        if (vrste[i].partner)
            DodajVrstuSaPartnerom(int(i), od, doDana);
        else
            DodajVrstuBezPartnera(int(i), od, doDana);
    }
    rsIzborZaPrenos.zavrsiUcitavanje();
    rsPrenos.zavrsiUcitavanje();
    // Numbered in order of date; the kinds' order holds among documents of one day.
    rsPrenos.setSort(s("Datum"));
    for (rsPrenos.MoveFirst(); !rsPrenos.Eof(); rsPrenos.MoveNext()) {
        ++brojac2_;
        rsPrenos.setValue(s("Red_Br"), brojac2_);
    }
    rsPrenos.setSort(QString());
    if (rsPrenos.RecordCount() > 0) rsPrenos.MoveFirst();
}

// ---- The driver

void clsPrenos::PosaljiDokumente() {
    kes_.reset();
    NapuniListuZaPrenos();
    if (!rsPrenos.IsOpen()) return;
    rsPrenos.setSort(s("Red_Br"));
    rsIzborZaPrenos.setFilter(s("Broj > 0"));
    const int vrsta = rsIzborZaPrenos.RecordCount();
    if (vrsta > 0) rsIzborZaPrenos.MoveFirst();
    const Razgovor& r = razgovor();
    if (vrsta > 1 ||
        (vrsta == 1 && !rsIzborZaPrenos.value(s("Dokument")).toString().startsWith(s("Malo")))) {
        if (!r.izborZaPrenos || !r.izborZaPrenos(rsIzborZaPrenos, true)) return;
    }
    if (vrsta == 0) {
        modOpsti::PrikaziObavestenje(s("Nema ni{ta za prenos!"), kNaslovSlanja);
        return;
    }
    if (vrsta == 1) {
        rsIzborZaPrenos.MoveFirst();
        const QString pitanje = rsIzborZaPrenos.value(s("Dokument")).toString() + s(" - ") +
                                rsIzborZaPrenos.value(s("Broj")).toString() +
                                s(" za prenos. Jeste li sigurni?");
        if (!r.pitanje || !r.pitanje(kNaslovSlanja, pitanje)) return;
    }
    // The kinds' choice by code.
    struct Izbor {
        bool prenos = false;
        bool stavke = false;
    };
    QHash<QString, Izbor> izbor;
    for (rsIzborZaPrenos.MoveFirst(); !rsIzborZaPrenos.Eof(); rsIzborZaPrenos.MoveNext())
        izbor.insert(rsIzborZaPrenos.value(s("Oznaka")).toString(),
                     {DajLogickoPolja(rsIzborZaPrenos.value(s("Prenos"))),
                      DajLogickoPolja(rsIzborZaPrenos.value(s("Stavke")))});
    int preneto = 0;
    int neuspesno = 0;
    for (rsPrenos.MoveFirst(); !rsPrenos.Eof(); rsPrenos.MoveNext()) {
        const QString oznaka = rsPrenos.value(s("Dokument")).toString();
        const Izbor i = izbor.value(oznaka);
        if (!i.prenos) continue;
        const VrstaZaPrenos* v = vrstaZaPrenos(oznaka);
        const Pisac* p = pisac(oznaka);
        const int id = rsPrenos.value(s("Ident")).toInt();
        const bool stavke = oznaka == s("MPR") || i.stavke;
        const int rezultat = v && p ? (*p)(*this, *v, id, stavke) : 0;
        if (rezultat < 1) {
            ++neuspesno;
            modOpsti::PrikaziGresku(s("Prenos."), s("Neuspe{an prenos!") + oznaka + s(" - ") +
                                                      rsPrenos.value(s("Br_Dok")).toString());
        } else {
            ++preneto;
        }
    }
    if (neuspesno == 0)
        modOpsti::PrikaziObavestenje(s("Prenos izvr{en!!!"), kNaslovSlanja);
    else
        modOpsti::PrikaziObavestenje(s("Preneto: ") + QString::number(preneto) +
                                         s(", neuspe{no: ") + QString::number(neuspesno) + s("."),
                                     kNaslovSlanja);
}

}  // namespace zorel
