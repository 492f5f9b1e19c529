// The goods receipt register's posting commands: every listed receipt numbered and posted,
// unposting while the linked invoice is not in the ledger, the ledger posting under the
// ordinal, storno, renumbering, the copies into delivery notes.
#include "core/Pitanja.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "sales/prijemnice/F_Zak_Lista.h"
#include "sales/prijemnice/KopijaUKomisionu.h"
#include "stock/dokumenti/FinansijskoKnjizenje.h"
#include "stock/dokumenti/RedBrKEPU.h"
#include "stock/dokumenti/clsDokument.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/modRs.h"

#include <QTableView>
#include <memory>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

const QString kNaslovKnjizenjaZak = QStringLiteral("Prijemnica");

}  // namespace

// The listed receipts' ids after the filter, in the list's order.
QList<int> F_Zak_Lista::prikazaniIds() const {
    QList<int> ids;
    const RecordSet rs = modRs::PrikazaniRedovi(grid());
    if (rs.IsOpen())
        for (RecordSet z = rs.Clone(); !z.Eof(); z.MoveNext())
            ids << z.value(dokument().kljuc).toInt();
    return ids;
}

// The listed receipts take the ordinals 1 .. n, then each is posted (a posted one says so).
void F_Zak_Lista::ProknjiziSveURobno() {
    const QList<int> ids = prikazaniIds();
    if (ids.isEmpty() || !clsZak::Renumerisi(ids)) return;
    for (int id : ids) ProknjiziURobno(id);
    const int red = tekuciRed();
    Ucitaj();
    if (red >= 0) PostaviRed(red);
    ucitajStavke();
}

void F_Zak_Lista::RasknjiziIzRobnog() {
    const int id = tekuciId();
    if (id <= 0) return;
    clsZak z;
    // Nothing while the linked incoming invoice is in the ledger.
    if (z.PostaviSvojstva(id) && z.blnKnjRac) return;
    RasknjizavanjeIzRobnog();
}

void F_Zak_Lista::ProknjiziUFinansijsko(bool blnOtvoriti) {
    const int id = tekuciId();
    if (id <= 0) return;
    clsZak z;
    if (!z.PostaviSvojstva(id)) return;
    if (!z.blnKnj)
        return void(modOpsti::PrikaziPoruku(2, 2, kNaslovKnjizenjaZak,
                                            s("Dokument nije proknji`en u robno!")));
    if (z.blnKnjFin || z.blnKnjRac)
        return void(
            modOpsti::PrikaziPoruku(2, 2, kNaslovKnjizenjaZak, s("Dokument je ve} proknji`en")));
    // The ordinal is the document number of the voucher.
    const int zkn = clsDokument().Proknjizi_U_Finansijsko(
        s("PRI"), id, QString::number(z.lngRedBr), s("Zup_Id"), s("Zup_Proknjizeno_Fin"),
        z.datDatum, 0, false, QString(), QDateTime(), QString());
    OsveziZaglavlje();
    if (!blnOtvoriti) return;
    FinansijskoKnjizenje::Odluka o;
    o.naslov = s("PRI");
    o.zknId = zkn;
    o.zatvoriOtvoreni = true;
    FinansijskoKnjizenje::Odluci(o);
}

void F_Zak_Lista::Storniraj() {
    const int id = tekuciId();
    if (id <= 0) return;
    clsZak z;
    if (!z.PostaviSvojstva(id) || !z.blnKnj || z.blnStorno) return;
    // The storno's KEPU ordinal: the next one of the receipt's year, when it has one; none is
    // taken from a book that could not be read.
    int kepo = 0;
    if (z.lngKepoRedBr >= 1) {
        kepo = dokumenti::sledeciRedBrKEPU(z.lngZlgId, z.datDatum.date());
        if (kepo <= 0) return;
    }
    if (!Potvrdi(z.PitanjaPreStorna(id))) return;
    const int novi = z.StornirajIProknjizi(id, kepo);
    if (novi == 0) return;
    if (novi < 0) {
        modOpsti::PrikaziPoruku(2, 2, kNaslovKnjizenjaZak, s("Storniranje neuspe{no!"));
        Ucitaj();
        return ucitajStavke();
    }
    OsveziZaglavlje();
    DodajNov(novi);
}

void F_Zak_Lista::Renumeracija() {
    if (!sesija().blnServisniRezim || tekuciRed() < 0) return;
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovKnjizenjaZak,
                                s("Program }e sada prijemnicama dodeliti nove redne brojeve. ") +
                                    s(" ") + s("Jeste li sigurni ?")) != modOpsti::IzlazDa)
        return;
    clsZak::Renumerisi(prikazaniIds());
    Ucitaj();
    ucitajStavke();
}

// As the command stands: the listed receipts renumbered by date.
void F_Zak_Lista::KopiranjeRabata() {
    if (tekuciRed() < 0) return;
    if (modOpsti::PrikaziPoruku(3, 2, s("Pocetno stanje"), s("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    // By date, ascending whatever the list's sort was.
    if (RecordSetModel* m = modRs::ModelGrida(grid())) {
        m->recordSet().setSort(s("Zup_Datum"));
        m->osvezi();
    }
    clsZak::Renumerisi(prikazaniIds());
    Ucitaj();
    Prvi();
    ucitajStavke();
}

// ---- Copies

void F_Zak_Lista::KopirajUOtpremnicu() {
    if (tekuciId() > 0) clsZak().IskopirajPrijemnicuUOtpremnicu(tekuciId());
}

void F_Zak_Lista::KopirajUKomision() {
    if (tekuciId() <= 0) return;
    // The consignment register is found by name first: without it nothing is copied.
    const QString ime = s("F_Otpremnica_Komision_Lista");
    std::unique_ptr<QObject> nov;
    QObject* f = modMetod::OtvorenaForma(ime);
    if (!f) {
        nov.reset(modMetod::DajObjekat(ime));
        f = nov.get();
    }
    if (!f) return modMetod::MeniNijeDefinisan();
    if (prijemnice::KopirajUKomisionu(tekuciId()) <= 0) return;
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovKnjizenjaZak,
                                s("@elite li otvoriti komisionu otpremnicu?")) != modOpsti::IzlazDa)
        return;
    if (auto* w = qobject_cast<QWidget*>(f)) {
        if (nov) {
            nov.release();
            w->setAttribute(Qt::WA_DeleteOnClose);
        }
        modMetod::Prikazi(w);
    }
}

void F_Zak_Lista::KopirajUOtpremnicuDrugogKomitenta() {
    if (tekuciId() > 0 && prijemnice::KopirajUKomisionuDrugogKomitenta(tekuciId()) > 0)
        modOpsti::PrikaziPoruku(1, 1, kNaslovKnjizenjaZak, s("Kopiranje je izvr{eno!"));
}

void F_Zak_Lista::KopirajUDruguBazu() {
    if (tekuciId() <= 0) return;
    const bool uspeh = clsZak().IskopirajPrijemnicuUDruguBazu(tekuciId()) > 0;
    modOpsti::PrikaziPoruku(
        2, 2, kNaslovKnjizenjaZak,
        uspeh ? s("Prijemnica je uspe{no iskopirana.") : s("Prijemnica nije uspe{no iskopirana."));
}

}  // namespace zorel
