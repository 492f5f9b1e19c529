// clsZir: the monthly invoicing runs from contracts and of tenants' rents.
#include "core/firme/clsKomitent.h"
#include "core/modBaza.h"
#include "core/modDatumi.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "masterdata/artikli/clsRoba.h"
#include "sales/izlazne/FakturisanjeRacuna.h"
#include "sales/izlazne/PaketStavki.h"
#include "sales/izlazne/clsSir.h"
#include "sales/izlazne/clsZir.h"
#include "sales/ugovori/Stanarine.h"
#include "sales/ugovori/clsUgovori.h"
#include "stock/lokacije/clsZLG.h"

#include <QHash>

namespace zorel {

using namespace modStandardneFunkcije;
// Turns active contracts and tenants' rents into outgoing invoices, one per contract or tenant.
// The clsZir object a run is called on serves as a reusable header: the run fills its fields, and
// upisiRacun saves them and hands the new id to a callback that adds the lines through
// dodajStavku. Contracts, tenants and rent parameters are gathered before the first invoice is
// written, so a refusal at that stage leaves no invoice behind. The two BREM runs may instead
// return a need, a starting ordinal or locations, and must then be called again with the answer.
// The helpers in fakturisanje also serve the invoicing of delivery notes.
#define S QStringLiteral

namespace fakturisanje {

const QString kNaslovZirFakturisanje = S("Fakturisanje");

// Falls back to the defaults of Firma when the active firm's record cannot be read, without
// raising an error.
Firma firma() {
    Firma f;
    clsKomitent k;
    if (k.Vidi(sesija().lngKomId) && ImaTekuciSlog(k.rsJedno)) {
        f.plId = int(DajBrojPolja(k.rsJedno.value(S("Pl_Id"))));
        f.pdv = DajLogickoPolja(k.rsJedno.value(S("Pl_PDV")));
    }
    return f;
}

// Reads an article on its first use and answers from the cache afterwards, so a change to the
// article during a run is not seen. The reference points into the cache; callers finish with it
// before asking for the next article. An unknown article throws, which ends the run.
const ArtikalRacuna& Artikli::daj(int robId) {
    auto i = artikli_.find(robId);
    if (i != artikli_.end()) return *i;
    clsRoba r;
    if (!r.PostaviSvojstva(robId, false))
        throw Greska(S("Zi_Rac"), S("Roba ") + QString::number(robId) + S(" ne postoji !"));
    // The order must follow the fields of ArtikalRacuna. A negative rate is taken as 0, so -1
    // gives 0 while 20 stays 20. The last two values are passed on by dodajStavku to the open
    // packet.
    ArtikalRacuna a{r.lngRobId,
                    r.lngPorId,
                    r.dblStopa < 0 ? 0 : r.dblStopa,
                    r.dblCena,
                    r.strNaziv,
                    r.strNapomenaOpo,
                    r.rsJedno.value(S("Tr_Id")),
                    r.rsJedno.value(S("Por_Stopa"))};
    return *artikli_.insert(robId, a);
}

// The caller sets the header's fields first, because they are saved before the callback runs.
// Returns the new id, or 0 when the save answered 0, in which case the callback is not called.
// Zavrsi is reached only after the header and the lines went through; a 0 or an exception leaves
// the packet without it.
int upisiRacun(clsZir& z, const std::function<void(int, clsSir&)>& stavke) {
    // The revenue lines are rebuilt once for the invoice, before its commit; the header's save
    // is the first statement, through the data layer.
    PaketStavki paket{Transakcija::SaPrvomNaredbom{}};
    const int id = z.Dodaj();
    if (id == 0) return 0;
    if (id < 0) throw Greska(S("Zi_Rac"), S("Ra~un ") + z.strBrdok + S(" nije upisan."));
    // Its lines need not read back what was just written.
    paket.poznato.zirId = id;
    paket.poznato.proknjizen = z.blnKnj;
    paket.poznato.imaPorez = z.blnImaPorez;
    // One line object serves the whole invoice, since lines put off with Odlozi wait in it until
    // UpisiOdlozene.
    clsSir sir;
    stavke(id, sir);
    // Must come before Zavrsi, or the lines put off would miss the invoice's packet.
    sir.UpisiOdlozene();
    paket.Zavrsi();
    return id;
}

// Adds one line through the shared line object, either put off until upisiRacun writes them
// together or inserted at once. The description, quantity, price and discount are taken as given;
// the article supplies only its ids and tax data.
void dodajStavku(clsSir& sir, int zirId, const ArtikalRacuna& a, int redBr, const QString& opis,
                 double kolicina, double cena, double rabat, bool odlozeno) {
    // A new line's values (PostaviInicijalneVrednosti without its ordinal read: the run numbers
    // the lines itself).
    sir.lngZnlId = -1;
    // Clears what the previous line left in the shared object.
    sir.dblPorez = sir.dblProsCen = sir.dblVrednost = 0;
    sir.lngRobId = a.robId;
    sir.lngPorId = a.porId;
    // The packet holds the facts of one article at a time, so they are replaced for each line;
    // otherwise the line would be saved with those of the article before it.
    if (PaketStavki* p = PaketStavki::otvoren()) {
        p->poznato.robId = a.robId;
        p->poznato.porId = a.porId;
        p->poznato.trId = a.trId;
        p->poznato.porStopa = a.porStopa;
    }
    sir.lngRedBr = redBr;
    sir.strOpis = opis;
    sir.dblKolicina = kolicina;
    sir.dblCena = cena;
    sir.dblRabat = rabat;
    // The two ways report success differently: Odlozi with true, Dodaj with an id above 0. A
    // failure throws, so upisiRacun does not finish an invoice that lacks a line.
    if (odlozeno ? !sir.Odlozi(zirId) : sir.Dodaj(zirId) <= 0)
        throw Greska(S("Si_Rac"), S("Stavka ") + QString::number(redBr) + S(" nije upisana."));
}

// Errors of the program's own type show their description, other exceptions their plain text. The
// exception is not passed on, so a run that ends here returns normally to its caller.
void prijavi(const std::exception& e) {
    const auto* g = dynamic_cast<const Greska*>(&e);
    modOpsti::PrikaziObavestenje(g ? g->opis() : QString::fromLocal8Bit(e.what()),
                                 kNaslovZirFakturisanje);
}

}  // namespace fakturisanje

namespace {

using namespace fakturisanje;

// The cast drops a fraction instead of rounding it.
int ceoPolja(const RecordSet& rs, const char* polje) {
    return int(DajBrojPolja(rs.value(QLatin1String(polje))));
}

// The contract's lines in their order, with a refusal when a euro price meets no rate.
struct UgovorZaRacun {
    RecordSet ugovor;  // stands on the contract's row
    RecordSet stavke;
};

bool imaEvroCenu(const RecordSet& stavke) {
    // Walks a clone, so the caller's position in the lines does not move.
    for (RecordSet s = stavke.Clone(); !s.Eof(); s.MoveNext())
        if (DajBrojPolja(s.value(S("Sugo_Cena_EUR"))) > 0) return true;
    return false;
}

// The active contracts of the billing mode with their base lines; false when a line has a
// euro price and the rate is not above 0 (after the message).
bool ugovoriZaRacune(int mod, double kurs, std::vector<UgovorZaRacun>& ugovori) {
    clsUgovori u;
    // A failed listing gives no message here; the caller just ends its run.
    if (!u.Izlistaj()) return false;
    RecordSet lista = u.rsLista.Clone();
    lista.setFilter(S("Ugo_Aktivan = 1 And Ugo_Fakturisanje = ") + QString::number(mod));
    for (; !lista.Eof(); lista.MoveNext()) {
        clsUgovori s;
        if (!s.IzlistajStavkeUgovora(ceoPolja(lista, "Ugo_Id"), 0))
            throw Greska(S("BUS.Ugovori"), S("IzlistajStavkeUgovora"));
        // The list moves on, so each stored contract needs its own clone, set by bookmark to the
        // contract's row.
        RecordSet red = lista.Clone();
        red.setBookmark(lista.bookmark());
        ugovori.push_back({red, s.rsStavke.Clone()});
        // The rate matters only to contracts with a euro price: at rate 0 a contract priced in
        // dinars passes, while one line at 10 euros stops the whole run before an invoice is
        // written.
        if (kurs <= 0 && imaEvroCenu(ugovori.back().stavke)) {
            modOpsti::PrikaziPoruku(2, 2, kNaslovZirFakturisanje,
                                    S("Ugovor br. ") + DajTekstPolja(lista.value(S("Ugo_Br_Dok"))) +
                                        S(" ima cene u evrima, a kurs nije ve}i od nule !"));
            return false;
        }
    }
    return true;
}

// The lines of a contract's invoice: the quantity, the dinar price or the euro price times the
// rate, the line's name or the article's with the billed month.
void stavkeUgovora(clsSir& sir, int zirId, const RecordSet& stavke, double kurs,
                   const QString& mesec, const QString& brojUgovora, Artikli& artikli) {
    int redBr = 0;
    for (RecordSet s = stavke.Clone(); !s.Eof(); s.MoveNext()) {
        const ArtikalRacuna& a = artikli.daj(ceoPolja(s, "Rob_Id"));
        const double evro = DajBrojPolja(s.value(S("Sugo_Cena_EUR")));
        // A euro price above 0 wins even when a dinar price is filled in. With 10 euros and a rate
        // of 117 the line costs 1170; with 0 euros it costs Sugo_Cena.
        const double cena = evro > 0 ? kurs * evro : DajBrojPolja(s.value(S("Sugo_Cena")));
        // A name of blanks counts as empty and gives way to the article's. With the name "Zakup",
        // the month "mart" and the contract number 12 the text becomes "Zakup za mesec mart, po
        // ugovoru br. 12".
        QString opis = DajTekstPolja(s.value(S("Sugo_Naziv"))).trimmed();
        if (opis.isEmpty()) opis = a.naziv;
        opis += S(" za mesec ") + mesec;
        if (!brojUgovora.isEmpty()) opis += S(", po ugovoru br. ") + brojUgovora;
        dodajStavku(sir, zirId, a, ++redBr, opis, DajBrojPolja(s.value(S("Sugo_Kolicina"))), cena,
                    0, true);
    }
}

// The header values of a contract's invoice over the defaults of a new one.
void zaglavljeUgovora(clsZir& z, const RecordSet& u, const QDate& datum, int trId, int zlgId,
                      bool pdv) {
    // The invoice's number, business unit and type are not set here; a run that needs them sets
    // them itself.
    const QDateTime d(datum, QTime(0, 0));
    z.datDatum = d;
    // The due date counts from the invoice date: 1 March with a term of 15 days gives 16 March.
    z.datValuta = d.addDays(ceoPolja(u, "Ugo_Rok_Placanja"));
    z.datDPO = d;
    // A negative id becomes 0.
    z.lngPlId = std::max(0, ceoPolja(u, "Pl_Id"));
    z.lngFlId = std::max(0, ceoPolja(u, "Fl_Id"));
    z.lngTrId = trId;
    z.lngZlgId = zlgId;
    z.lngUgoId = ceoPolja(u, "Ugo_Id");
    z.lngNplId = 1;
    z.blnImaPorez = pdv;
}

// ---- Tenant billing

QString brojRacuna(int redBr) {
    // Pads to five digits before the year's suffix: 42 starts as 00042, while 123456 keeps its six
    // digits.
    return QString::number(redBr).rightJustified(5, QLatin1Char('0')) + SufiksGodine();
}

// The "Usluge" location of the firm, created when there is none.
int lagerUsluge() {
    clsZLG z;
    // Found by name, so renaming the location makes the next run create another one. A failure to
    // create it gives 0.
    const int id = z.NadjiZlgIdPoNazivu(S("Usluge"), false, 0);
    if (id > 0) return id;
    if (!z.PostaviInicSvojstva()) return 0;
    z.strNaziv = S("Usluge");
    return std::max(0, z.Dodaj());
}

// The location numbered by a unit code; 0 when the code is no number or numbers none. Each
// code is looked up once per run.
class LageriJedinica {
  public:
    int daj(const QString& sifra) {
        auto i = lageri_.constFind(sifra);
        if (i != lageri_.constEnd()) return *i;
        bool broj = false;
        const int rbr = sifra.trimmed().toInt(&broj);
        // The code "12" looks up location number 12; "A12" is no number and gives 0 without a
        // lookup. The runs replace 0 with the "Usluge" location.
        const int id = broj ? std::max(0, clsZLG().NadjiZlgIdPoRednomBroju(rbr, false, 0)) : 0;
        // A 0 is kept too, so an unknown code does not query again.
        lageri_.insert(sifra, id);
        return id;
    }

  private:
    QHash<QString, int> lageri_;
};

// Whether one of the ordinals od .. od + koliko - 1 is taken in the domestic series of the
// year of the date.
bool redniBrojeviZauzeti(int od, int koliko, const QDate& datum) {
    // From 120 with a count of 3 the range is 120 to 122; a count of 0 still checks the starting
    // ordinal. The year ends before 1 January of the next one, so invoices with a time on 31
    // December are included.
    return Sql::skalar(modBaza::cnBaza(),
                       S("SELECT COUNT(*) FROM Zi_Rac WHERE Kom_Id = :KomId AND Zir_Ino = 0 "
                         "AND Zir_Red_Br >= :Od AND Zir_Red_Br <= :Do "
                         "AND Zir_Datum >= :PocetakGodine AND Zir_Datum < :KrajGodine"),
                       {{S("KomId"), sesija().lngKomId},
                        {S("Od"), od},
                        {S("Do"), od + std::max(koliko, 1) - 1},
                        {S("PocetakGodine"), QDateTime(QDate(datum.year(), 1, 1), QTime(0, 0))},
                        {S("KrajGodine"), QDateTime(QDate(datum.year() + 1, 1, 1), QTime(0, 0))}})
               .toInt() > 0;
}

int sledeciSlobodan(const QDate& datum) {
    // Must look at the same series as redniBrojeviZauzeti: domestic invoices in the year of the
    // date.
    return DajSledeciBroj(S("Zi_Rac"), S("Zir_Red_Br"),
                          {{S("Zir_Ino"), 0}, {S("Zir_Datum"), datum.year(), true}}, true);
}

// The need of a run whose starting ordinal is none or whose run of `koliko` ordinals is taken in
// the invoicing year; none when the ordinal will do.
clsZir::PotrebaBrem slobodanPocetak(const clsZir::UlazBrem& u, int koliko) {
    // With 120 asked for three invoices and 121 taken, the answer has redBr and zauzet set and
    // carries a proposal. With no ordinal given, zauzet stays false, which lets the caller tell
    // the two cases apart.
    clsZir::PotrebaBrem p;
    if (u.redBr > 0 && !redniBrojeviZauzeti(u.redBr, koliko, u.datum)) return p;
    p.redBr = true;
    p.zauzet = u.redBr > 0;
    p.predlog = std::max(sledeciSlobodan(u.datum), 1);
    return p;
}

bool prazno(const RecordSet& rs, const char* polje) {
    const QVariant v = rs.value(QLatin1String(polje));
    return v.isNull() || v.toString().trimmed().isEmpty();
}

}  // namespace

// Unlike the BREM runs, this one takes no starting ordinal, so it loads the defaults anew for each
// invoice. An error stops the run at that contract, and nothing here removes the invoices finished
// before it.
void clsZir::MesecnoFakturisanje(const UlazFakturisanja& ulaz) {
    try {
        const Firma f = firma();
        std::vector<UgovorZaRacun> ugovori;
        if (!ugovoriZaRacune(ulaz.mod, ulaz.kurs, ugovori)) return;
        // The month named in the lines comes from the billed month, not from the invoice date, so
        // the two may differ.
        const QString nazivMeseca = modDatumi::NazivMeseca(ulaz.mesec.month());
        Artikli artikli;
        for (const UgovorZaRacun& u : ugovori) {
            PostaviInicijalneVrednosti(false);
            zaglavljeUgovora(*this, u.ugovor, ulaz.datum, ulaz.trId, ulaz.zlgId, f.pdv);
            // Left empty, the number makes stavkeUgovora drop the contract from the line's text.
            const QString broj =
                ulaz.brojeviUgovora ? DajTekstPolja(u.ugovor.value(S("Ugo_Br_Dok"))) : QString();
            upisiRacun(*this, [&](int zirId, clsSir& sir) {
                stavkeUgovora(sir, zirId, u.stavke, ulaz.kurs, nazivMeseca, broj, artikli);
            });
        }
    } catch (const std::exception& e) {
        prijavi(e);
    }
}

// Only an occupied or absent starting ordinal yields a need here. An empty result means that the
// run ended, whether it finished, was refused or reported an error.
clsZir::PotrebaBrem clsZir::MesecnoFakturisanje_BREM_Stanarine(const UlazBrem& u) {
    try {
        const int usluge = lagerUsluge();
        IzlistajTipoveIzlaznihRacuna();
        // Stays 0 when there is no invoice type marked STAN.
        int tirId = 0;
        if (rsTir.IsOpen()) {
            RecordSet t = rsTir.Clone();
            t.setFilter(S("Tir_Oznaka = 'STAN'"));
            if (!t.Eof()) tirId = ceoPolja(t, "Tir_Id");
        }
        const Firma firmaRacuna = firma();
        clsUgovori cls;
        if (!cls.IzlistajStanare()) return {};
        RecordSet stanari = cls.rsStanari.Clone();
        stanari.setFilter(S("St_Aktivan = 1"));
        if (!cls.IzlistajZaglavljaStanarina()) return {};
        RecordSet zaglavlja = cls.rsZStanarine.Clone();
        // The rent parameters are kept per month, and the first header found for the billed month
        // is used.
        zaglavlja.setFilter(S("Zst_Godina = ") + QString::number(u.mesec.year()) +
                            S(" And Zst_Mesec = ") + QString::number(u.mesec.month()));
        if (zaglavlja.Eof()) {
            modOpsti::PrikaziPoruku(2, 2, kNaslovZirFakturisanje,
                                    S("Trebalo bi uneti parametre za stanarine!"));
            return {};
        }
        const double k = DajBrojPolja(zaglavlja.value(S("Zst_Koeficijent")));
        const QString osnov = DajTekstPolja(zaglavlja.value(S("Zst_Tekst"))).trimmed();
        if (!cls.IzlistajStavkeStanarine(ceoPolja(zaglavlja, "Zst_Id"))) return {};
        const RecordSet stavke = cls.rsSStanarine.Clone();

        // Tenants without a unit code or with empty rent values are left out and named.
        std::vector<RecordSet> zaRacun;
        QStringList preskoceni;
        for (; !stanari.Eof(); stanari.MoveNext()) {
            // The unit code must hold more than blanks, while the rent values must merely not be
            // null: a tenant with 0 for electricity is billed.
            bool potpun = !prazno(stanari, "Oj_Sifra");
            for (const char* p : {"St_Povrsina", "St_Broj_Bodova", "St_Clanova_Domacinstva",
                                  "St_Iznos_Struje", "St_Procenat_Naplate"})
                potpun = potpun && !stanari.value(QLatin1String(p)).isNull();
            if (!potpun) {
                const QString ime = DajTekstPolja(stanari.value(S("FL_PREZIME"))) + S(" ") +
                                    DajTekstPolja(stanari.value(S("FL_IME")));
                preskoceni << ime.trimmed();
                continue;
            }
            RecordSet red = stanari.Clone();
            red.setBookmark(stanari.bookmark());
            zaRacun.push_back(red);
        }
        // Asked only now, because the number of ordinals needed is known once the incomplete
        // tenants are left out, and still before the first invoice.
        if (PotrebaBrem p = slobodanPocetak(u, int(zaRacun.size())); p.redBr) return p;

        const QString nazivMeseca = modDatumi::NazivMeseca(u.mesec.month());
        Artikli artikli;
        LageriJedinica lageri;
        int n = u.redBr;
        // The defaults of a new invoice once: the run numbers its invoices itself and sets every
        // other value that differs per tenant.
        PostaviInicijalneVrednosti(false);
        for (const RecordSet& st : zaRacun) {
            int zlgId = lageri.daj(DajTekstPolja(st.value(S("Oj_Sifra"))));
            // A unit code that leads to no location bills from "Usluge".
            if (zlgId <= 0) zlgId = usluge;
            lngRedBr = n;
            strBrdok = brojRacuna(n);
            const QDateTime d(u.datum, QTime(0, 0));
            datDatum = d;
            datValuta = d.addDays(8);
            datDPO = d;
            // The tenant is billed as a person through Fl_Id, so the company id is cleared.
            lngPlId = 0;
            lngFlId = ceoPolja(st, "Fl_Id");
            lngTrId = u.trId;
            lngZlgId = zlgId;
            lngOjId = std::max(0, ceoPolja(st, "Oj_Id"));
            lngUgoId = 0;
            lngNplId = 1;
            blnImaPorez = firmaRacuna.pdv;
            lngTirId = tirId;
            strOsnov = osnov;
            upisiRacun(*this, [&](int zirId, clsSir& sir) {
                int redBr = 0;
                for (RecordSet s = stavke.Clone(); !s.Eof(); s.MoveNext()) {
                    const ArtikalRacuna& a = artikli.daj(ceoPolja(s, "Rob_Id"));
                    // The tenant supplies the measures, the rent line its price and system name,
                    // and the article its rate and texts. The collection percentage becomes a
                    // factor, so 85 is passed as 0.85.
                    stanarine::Ulaz ulaz{
                        .sistemskiNaziv = DajTekstPolja(s.value(S("Sst_Sistemski_Naziv"))),
                        .povrsina = DajBrojPolja(st.value(S("St_Povrsina"))),
                        .bodova = DajBrojPolja(st.value(S("St_Broj_Bodova"))),
                        .koeficijent = k,
                        .naplata = DajBrojPolja(st.value(S("St_Procenat_Naplate"))) / 100,
                        .cena = DajBrojPolja(s.value(S("Sst_Cena"))),
                        .stopa = a.stopa,
                        .clanova = ceoPolja(st, "St_Clanova_Domacinstva"),
                        .iznosStruje = DajBrojPolja(st.value(S("St_Iznos_Struje"))),
                        .imaGrejanje = DajLogickoPolja(st.value(S("St_Ima_Grejanje"))),
                        .nazivRobe = a.naziv,
                        .napomena = a.napomena,
                        .mesec = nazivMeseca};
                    const stanarine::Stavka r = stanarine::Obracunaj(ulaz);
                    // Skipped before the line number rises, so the charged lines are numbered
                    // without gaps.
                    if (!r.naplacuje) continue;
                    dodajStavku(sir, zirId, a, ++redBr, r.opis, r.kolicina, r.cena, 0, true);
                }
            });
            // Moves by one per tenant, which keeps the run within the range checked by
            // slobodanPocetak: three tenants from 120 take 120, 121 and 122.
            ++n;
        }
        // Shown once the invoices are written. A run that returned a need has not named these
        // tenants yet; the next call collects them again.
        if (!preskoceni.isEmpty())
            modOpsti::PrikaziPoruku(2, 2, kNaslovZirFakturisanje,
                                    S("Bez {ifre jedinice ili podataka za stanarinu, nisu "
                                      "fakturisani: ") +
                                        preskoceni.join(S(", ")));
    } catch (const std::exception& e) {
        prijavi(e);
    }
    return {};
}

// May take several calls: the ordinal is settled first, then the locations of contracts without a
// unit, and then the invoices are written. The contracts are read afresh on each call, so the
// ordinals are checked again as well.
clsZir::PotrebaBrem clsZir::MesecnoFakturisanje_BREM_Po_Ugovorima(const UlazBrem& u) {
    try {
        const int usluge = lagerUsluge();
        const Firma firmaRacuna = firma();
        const double kurs = u.kurs;
        std::vector<UgovorZaRacun> ugovori;
        if (!ugovoriZaRacune(u.opcija, kurs, ugovori)) return {};
        if (PotrebaBrem p = slobodanPocetak(u, int(ugovori.size())); p.redBr) return p;
        // The contracts without a unit take the location the user chooses for each.
        if (!u.lageriIzabrani) {
            PotrebaBrem p;
            // Lists such contracts by id and number. The caller answers with lageri, keyed by
            // contract id, and sets lageriIzabrani, without which the same need would return.
            for (const UgovorZaRacun& ug : ugovori)
                if (DajTekstPolja(ug.ugovor.value(S("Oj_Sifra"))).trimmed().isEmpty())
                    p.bezJedinice.push_back({ceoPolja(ug.ugovor, "Ugo_Id"),
                                             DajTekstPolja(ug.ugovor.value(S("Ugo_Br_Dok")))});
            if (!p.bezJedinice.empty()) return p;
        }

        const QString nazivMeseca = modDatumi::NazivMeseca(u.mesec.month());
        Artikli artikli;
        LageriJedinica lageri;
        int n = u.redBr;
        PostaviInicijalneVrednosti(false);  // once, as in the rent run
        for (const UgovorZaRacun& ug : ugovori) {
            const RecordSet& c = ug.ugovor;
            // The location comes from the unit's code or, without one, from the user's choice;
            // when either gives 0 or less, "Usluge" is taken.
            int zlgId = 0;
            const QString sifra = DajTekstPolja(c.value(S("Oj_Sifra")));
            if (!sifra.trimmed().isEmpty())
                zlgId = lageri.daj(sifra);
            else
                zlgId = u.lageri.value(ceoPolja(c, "Ugo_Id"));
            if (zlgId <= 0) zlgId = usluge;
            lngRedBr = n;
            strBrdok = brojRacuna(n);
            zaglavljeUgovora(*this, c, u.datum, u.trId, zlgId, firmaRacuna.pdv);
            // Set for each contract because the header is reused; a contract with neither would
            // otherwise inherit the unit and type of the one before it.
            lngOjId = std::max(0, ceoPolja(c, "Oj_Id"));
            lngTirId = std::max(0, ceoPolja(c, "Tir_Id"));
            upisiRacun(*this, [&](int zirId, clsSir& sir) {
                stavkeUgovora(sir, zirId, ug.stavke, kurs, nazivMeseca, QString(), artikli);
            });
            ++n;
        }
    } catch (const std::exception& e) {
        prijavi(e);
    }
    return {};
}

}  // namespace zorel

#undef S
