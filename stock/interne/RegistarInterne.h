// RegistarInterne: what the registers of internal receipts and dispatches share on the
// stock-document frame, told apart by their names (ImenaInterne), their class K and their
// header's dialog D: the buttons and the year's selection, the list and one document read
// through the class, the header's dialog, the delete of a header (not with lines where serial
// numbers are kept) and of a line (the others renumbered), a line's serial-number cell, its
// serial numbers, one document to Excel and the numbers of a copy.
#pragma once
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "stock/dokumenti/RegistarDokumenta.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/modExcel.h"

#include <QMenu>
#include <functional>
#include <initializer_list>
#include <optional>

namespace zorel {

struct ImenaInterne {
    const char* registar;                          // "F_Interna_Prijemnica_Lista"
    const char *kod, *zaglavlje, *z, *stavke, *s;  // "INPRI", "Zint_Pri", "Zip", "Sint_Pri", "Sip"
    const char* naslov;                            // the messages' title
    const char* dokument;                          // "Prijemnica", a line's messages' title
    const char* drugiLager;                        // the other location's column, "Izlazni_Lager"
    const char* drugiBroj;                         // the other document's number, "Zio_Br_Dok"
};

// The two registers' names.
inline constexpr ImenaInterne kImenaPrijemnice{
    "F_Interna_Prijemnica_Lista", "INPRI",      "Zint_Pri",      "Zip",       "Sint_Pri", "Sip",
    "Interna Prijemnica",         "Prijemnica", "Izlazni_Lager", "Zio_Br_Dok"};
inline constexpr ImenaInterne kImenaOtpremnice{
    "F_Interna_Otpremnica_Lista", "INOTP",      "Zint_Otp",     "Zio",       "Sint_Otp", "Sio",
    "Interna otpremnica",         "Otpremnica", "Ulazni_Lager", "Zip_Br_Dok"};

// A grid column of the registers by what follows the header's or line's prefix (or the whole
// field where `ceo`), its caption and width, and how it shows numbers.
struct KolonaInterne {
    enum Oblik { Tekst, Datum, Iznos, Kolicina, Procenat };
    const char* polje;
    const char* naslov;
    int sirina;
    Oblik oblik = Tekst;
    bool ceo = true;
};

template <class K, class D>
class RegistarInterne : public RegistarDokumenta {
  public:
    RecordSet& rsStavke() { return modRs::ModelGrida(gridStavki())->recordSet(); }
    // The frame's description of the document: the location and warehouse the selection
    // tests, a copy's numbers from the class, the ledger posted without a question, every listed
    // document posted to stock with a question for each, and the posting's messages by its name.
    static Dokument opisDokumenta(const ImenaInterne& i) {
        Dokument d = poPrefiksima(i.kod, i.zaglavlje, i.z, i.stavke, i.s);
        d.zlgIzvor = s("Zlg_Id");
        d.magIzvor = s("Mag_Id");
        d.oznakaLagera = s("Lager:");
        d.oznakaMagacina = s("Magacin:");
        d.brojeviKopije = brojeviKopije;
        d.naslov = QLatin1String(i.naslov);
        d.opisFin = QLatin1String(i.z) + s("_Napomena");
        d.finBezPitanja = true;
        d.sviURobno = Dokument::SviURobno::PitanjePoDokumentu;
        const QString ime = QLatin1String(i.dokument);
        d.poruke.vecProknjizen = ime + s(" je ve} proknji`ena");
        d.poruke.nijeProknjizen = ime + s(" nije proknji`ena");
        // "internu prijemnicu", "interne prijemnice": the name's last letter in its case.
        const QString osnova = ime.toLower().chopped(1);
        d.poruke.proknjizitiBr = s("@elite li proknji`iti internu ") + osnova + s("u br. ");
        d.poruke.naslovKnjizenja = s("Knji`enje interne ") + osnova + u'e';
        d.poruke.naslovStanja = ime;
        d.poruke.proknjizenFin = ime + s(" je proknji`ena u finansijsko");
        return d;
    }
    // A grid column of the register.
    static modRs::KolonaGrida kolona(const char* polje, const char* naslov, int sirina,
                                     const QString& format = {}) {
        modRs::KolonaGrida k;
        k.polje = QLatin1String(polje);
        k.naslov = QLatin1String(naslov);
        k.sirina = sirina;
        k.format = format;
        return k;
    }
    // The header's columns: ordinal, number and date, `posleDatuma`, the two locations, the
    // purchase value, `posleVrednosti`, the posting flags, `preNapomene` and the note.
    static modRs::KoloneGrida koloneZaglavlja(const ImenaInterne& i,
                                              std::initializer_list<KolonaInterne> posleDatuma,
                                              std::initializer_list<KolonaInterne> posleVrednosti,
                                              std::initializer_list<KolonaInterne> preNapomene) {
        QString drugi = QString(QLatin1String(i.drugiLager)).replace(u'_', u' ');
        drugi = drugi.left(1) + drugi.mid(1).toLower();
        const QByteArray drugiNaslov = drugi.toLatin1();
        modRs::KoloneGrida k;
        dodajKolone(k, i.z,
                    {{"_Red_Br", "Red br", 700, KolonaInterne::Tekst, false},
                     {"_Br_Dok", "Broj- oznaka", 1200, KolonaInterne::Tekst, false},
                     {"_Datum", "Datum", 1100, KolonaInterne::Datum, false}});
        dodajKolone(k, i.z, posleDatuma);
        dodajKolone(k, i.z,
                    {{"Zlg_Naziv", "Lager", 2200}, {i.drugiLager, drugiNaslov.constData(), 2200}});
        dodajKolone(k, i.z, {{"_Vrednost", "Nabavna vrednost", 1500, KolonaInterne::Iznos, false}});
        dodajKolone(k, i.z, posleVrednosti);
        dodajKolone(k, i.z,
                    {{"_Proknjizeno_Rob", "Knj. rob.", 700, KolonaInterne::Tekst, false},
                     {"_Proknjizeno_Fin", "Knj. fin.", 700, KolonaInterne::Tekst, false}});
        dodajKolone(k, i.z, preNapomene);
        dodajKolone(k, i.z, {{"_Napomena", "Napomena", 2500, KolonaInterne::Tekst, false}});
        return k;
    }
    // The lines' columns: ordinal, article, quantity, unit and price, `posleCene` and the
    // serial numbers.
    static modRs::KoloneGrida koloneStavki(const ImenaInterne& i,
                                           std::initializer_list<KolonaInterne> posleCene) {
        modRs::KoloneGrida k;
        dodajKolone(k, i.s,
                    {{"_Red_Br", "Rbr", 500, KolonaInterne::Tekst, false},
                     {"Rob_Sifra", "[ifra", 800},
                     {"Rob_Naziv", "Roba", 3000},
                     {"_Kolicina", "Koli~ina", 1000, KolonaInterne::Kolicina, false},
                     {"Jm_Oznaka", "Jm", 500},
                     {"_Cena", "Cena", 1200, KolonaInterne::Kolicina, false}});
        dodajKolone(k, i.s, posleCene);
        dodajKolone(k, i.s, {{"Sb_Broj", "Ser.", 900}});
        return k;
    }
    // The ordinal and number of a copy, as the class gives them.
    static std::optional<Dokument::BrojeviKopije> brojeviKopije(int id, bool storno) {
        Dokument::BrojeviKopije b;
        QString broj;
        if (!K().BrojeviKopije(id, storno, b.redBr, broj)) return std::nullopt;
        b.brDok = broj;
        return b;
    }

  protected:
    // Each column after `k`, the prefix before the fields that are not whole: amounts as
    // ##,##0.00, quantities and prices with four decimals for BREM.
    static void dodajKolone(modRs::KoloneGrida& k, const char* prefiks,
                            std::initializer_list<KolonaInterne> kolone) {
        const QString iznos = s("##,##0.00");
        const bool brem = delatnost("BREM");
        for (const KolonaInterne& c : kolone) {
            const QString polje = QLatin1String(c.ceo ? "" : prefiks) + QLatin1String(c.polje);
            const QString formati[] = {QString(), s("dd.mm.yyyy"), iznos,
                                       brem ? s("##,##0.0000") : iznos, s("##,##0")};
            k.push_back(kolona(polje.toLatin1().constData(), c.naslov, c.sirina, formati[c.oblik]));
        }
    }
    // The register's frame: its columns, totals and export title, the number, locations, other
    // document and note filtered, the lines' ordinal, quantity, price, `ostaleCelije` and
    // selling price typed into, the article's and serial number's cells clicked.
    static Registar::Opis opisRegistra(const ImenaInterne& i, modRs::KoloneGrida kolone,
                                       modRs::KoloneGrida koloneStavki, const QString& sume,
                                       const QString& naslovExcela,
                                       std::initializer_list<const char*> ostaleCelije = {}) {
        // QString, not a builder that would refer to the temporaries.
        const auto z = [&](const char* o) -> QString {
            return QLatin1String(i.z) + QLatin1String(o);
        };
        const auto st = [&](const char* o) -> QString {
            return QLatin1String(i.s) + QLatin1String(o);
        };
        Registar::Opis o{.ime = QLatin1String(i.registar),
                         .naslov = QLatin1String(i.naslov),
                         .kolone = std::move(kolone),
                         .filteri = {z("_Br_Dok"), s("Zlg_Naziv"), QLatin1String(i.drugiLager),
                                     QLatin1String(i.drugiBroj), z("_Napomena")},
                         .sume = sume,
                         .naslovExcela = naslovExcela,
                         .dugmad = dugmad(),
                         .stavke = true,
                         .koloneStavki = std::move(koloneStavki)};
        o.celijeStavki = {{st("_Red_Br"), true},
                          {s("Rob_Naziv"), false, true},
                          {st("_Kolicina"), true},
                          {st("_Cena"), true}};
        for (const char* c : ostaleCelije) o.celijeStavki.push_back({st(c), true});
        o.celijeStavki.push_back({st("_Prod_Cena"), true});
        o.celijeStavki.push_back({s("Sb_Broj"), false, true});
        return o;
    }

    RegistarInterne(Registar::Opis o, Dokument d, const ImenaInterne& imena, QWidget* parent)
        : RegistarDokumenta(std::move(o), std::move(d), parent), imena_(imena) {
        napraviDugmadStavki({.selekcija = [this] { Selekcija(); },
                             .dodajStavku = [this] { DodajStavku(); },
                             .brisiStavku = [this] { BrisiStavku(); },
                             .prikaziStavke = [this] { PrikaziStavke(); }});
        const QDate danas = Sat::danas();
        selekcija.od = QDate(danas.year(), 1, 1);
        selekcija.doDana = QDate(danas.year(), 12, 31);
    }

    static QStringList dugmad() {
        return {s("Dodaj"),     s("Izmeni"),  s("Brisi"),  s("Vidi"),   s("Sort"),
                s("Selekcija"), s("Filter"),  s("Trazi"),  s("Stavke"), s("Prvi"),
                s("Prethodni"), s("Sledeci"), s("Zadnji"), s("Sum")};
    }
    // The business kind is that one ("BREM", "KNJIZARA"), in any case.
    static bool delatnost(const char* vrsta) {
        return sesija().strVrstaDelatnosti.compare(QLatin1String(vrsta), Qt::CaseInsensitive) == 0;
    }
    // The print menu with the list and the one document (`jedna` its caption) first.
    QMenu* meniStampe(const char* jedna) {
        QMenu* stampa = meniNaTraci("Stampa", "Stampa", PravoKomande::Stampa);
        stavkaMenija(stampa, "Lista", "1. Lista ", [this] { Stampaj(); });
        stavkaMenija(stampa, "Jedna", jedna, [this] { StampajJednu(); });
        return stampa;
    }
    // The reports' menu: the article's card.
    void meniIzvestaja() {
        QMenu* izv = meniNaTraci("mnuIzvestaji", "Izvestaji..", PravoKomande::Vidi);
        stavkaMenija(izv, "mnuKarRob", "Kartica robe", [this] { KarticaRobe(); });
    }
    // Serial numbers kept: on request, or in a pharmacy.
    static bool saSerijskim() { return sesija().blnSerijskiBrojevi || delatnost("FARM"); }
    // A column of the header (kolonaZ) or of the line (kolonaS) by what follows the prefix.
    QString kolonaZ(const char* ostatak) const {
        return QLatin1String(imena_.z) + QLatin1String(ostatak);
    }
    QString kolonaS(const char* ostatak) const {
        return QLatin1String(imena_.s) + QLatin1String(ostatak);
    }

    virtual void Selekcija() = 0;
    virtual void StampajJednu() = 0;
    virtual void DodajStavku() = 0;
    // A line's other article, chosen once its serial-number cell is empty.
    virtual void zameniRobu(int idStavke) = 0;
    // Whether a line may go, said to the user when not.
    virtual bool stavkaSeBrise(int /*idStavke*/) { return true; }

    RecordSet Izlistaj(const Uslovi& sel) override {
        const auto dan = [](const QDate& d) {
            return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
        };
        cls_.rsZlista = RecordSet();
        cls_.Izlistaj(dan(sel.od), dan(sel.doDana), sel.trId);
        return cls_.rsZlista;
    }
    bool procitaj(int id) {
        cls_.rsZJedno = RecordSet();
        cls_.Vidi(id);
        if (!cls_.rsZJedno.IsOpen() || cls_.rsZJedno.RecordCount() == 0) return false;
        cls_.rsZJedno.MoveFirst();
        return true;
    }
    bool Proknjizi(int id) override { return cls_.Proknjizi(id); }
    bool Rasknjizi(int id) override { return cls_.Rasknjizi(id); }

    void Dodaj() override {
        DodajNov(D::Prikazi(2, 0, this));
        if (!StavkeRegistra::prikazane(this)) PrikaziStavke();
    }
    // A posted document is changed only where `zakljucan` (else it opens as usual).
    void izmeni(bool zakljucan) {
        const int id = tekuciId();
        if (id <= 0) return;
        if (zakljucan && zastavica(id, dokument().proknjizenoRob))
            return modOpsti::PrikaziGresku(naslov(), s("Dokument je proknji`en"));
        D::Prikazi(1, id, this);
        OsveziZaglavlje();
    }
    void Vidi() override {
        if (tekuciId() > 0) D::Prikazi(0, tekuciId(), this);
    }

    void Brisi() override {
        const int id = tekuciId();
        if (id <= 0) return;
        if (zastavica(id, dokument().proknjizenoRob))
            return modOpsti::PrikaziGresku(naslov(), s("Dokument je proknji`en"));
        const bool imaStavki =
            Sql::skalar(modBaza::cnBaza(),
                        s("SELECT COUNT(*) FROM ") + QLatin1String(imena_.stavke) + s(" WHERE ") +
                            kolonaZ("_Id") + s(" = :Id"),
                        {{s("Id"), id}})
                .toInt() > 0;
        if (imaStavki && (saSerijskim() || sesija().strTipIR == QLatin1String("NORVO TIM")))
            return modOpsti::PrikaziGresku(naslov(),
                                           s("Dokument ima stavke. Obri{ite prvo stavke."));
        if (modOpsti::PrikaziPoruku(3, 3, naslov(), s("Jeste li sigurni?")) != modOpsti::IzlazDa)
            return;
        if (!cls_.Brisi(id)) return modOpsti::PrikaziGresku(naslov(), s("Neuspe{no brisanje"));
        UkloniRed();
        ucitajStavke();
    }

    void BrisiStavku() {
        RecordSetModel* m = modRs::ModelGrida(gridStavki());
        const int id = tekuciId();
        if (!m || m->rowCount() == 0 || id <= 0) return;
        if (zastavica(id, dokument().proknjizenoRob))
            return modOpsti::PrikaziGresku(QLatin1String(imena_.dokument),
                                           QLatin1String(imena_.dokument) + s(" je proknji`ena"));
        if (modOpsti::PrikaziPoruku(3, 3, naslov(), s("Jeste li sigurni?")) != modOpsti::IzlazDa)
            return;
        const int stavka = polje(kolonaS("_ID")).toInt();
        if (!stavkaSeBrise(stavka)) return;
        if (!cls_.BrisiStavku(stavka))
            return modOpsti::PrikaziGresku(naslov(), s("Neuspe{no brisanje"));
        modRs::PrenumerisiStavke(QLatin1String(imena_.stavke), kolonaS("_Red_Br"), kolonaZ("_Id"),
                                 id);
        OsveziZaglavlje();
    }

    // The serial numbers' chooser of a line's serial-number cell; another cell of a line
    // without serial numbers chooses its other article.
    void DugmeStavke(int kolona) override {
        const int id = tekuciId();
        RecordSetModel* m = modRs::ModelGrida(gridStavki());
        if (id <= 0 || !m || m->rowCount() == 0) return;
        if (zastavica(id, dokument().proknjizenoRob))
            return modOpsti::PrikaziGresku(naslov(), s("Dokument je proknji`en"));
        const QString ime = opis().koloneStavki.value(kolona).polje;
        const int stavka = polje(kolonaS("_ID")).toInt();
        if (ime.compare(s("Sb_Broj"), Qt::CaseInsensitive) == 0) {
            PrikaziIzbor("F_Serijski_Brojevi_Izbor",
                         {{"strDok", s(imena_.kod)},
                          {"lngIdent", stavka},
                          {"lngRobId", polje(s("Rob_ID")).toInt()},
                          {"dblKolicina", polje(kolonaS("_Kolicina"))}});
            return ucitajStavke(stavka);
        }
        if (!modStandardneFunkcije::DajTekstPolja(polje(s("Sb_Broj"))).trimmed().isEmpty()) return;
        zameniRobu(stavka);
    }

    // The current document while it shows lines; 0 otherwise.
    int tekuciSaStavkama() const {
        const int id = tekuciId();
        RecordSetModel* m = modRs::ModelGrida(gridStavki());
        return id > 0 && m && m->rowCount() > 0 ? id : 0;
    }

    void serijskiBrojevi() {
        if (tekuciSaStavkama() <= 0) return;
        PrikaziIzbor("F_Serijski_Brojevi", {{"strDok", s(imena_.kod)},
                                            {"lngIdent", polje(kolonaS("_ID"))},
                                            {"lngRobId", polje(s("Rob_ID"))},
                                            {"strRoba", polje(s("Rob_Naziv"))}});
    }

    // The current document to Excel, without its ordinal and flags.
    void izveziJedan() {
        const int id = tekuciId();
        if (id <= 0) return;
        const QString naslovExcela =
            QLatin1String(imena_.naslov) + s(" br. ") +
            modStandardneFunkcije::DajTekstPolja(vrednost(kolonaZ("_Red_Br")));
        RecordSet z = ProcitajJedan(id);
        if (!z.IsOpen()) return;
        for (const char* p : {"_Red_Br", "_Proknjizeno_Rob", "_Proknjizeno_Fin", "_Storno"})
            z.setValue(kolonaZ(p), QVariant());
        z.Update();
        modExcel::NapuniLabeleFiltera(z, grid(), gridStavki(), naslovExcela);
        OsveziZaglavlje();
    }

    // The document menu's export (the Access file through `access`, the list and one document
    // to Excel, Word) and print (the list, one document by `jedna`) submenus.
    void meniIzvozaIStampe(QMenu* m, const char* access, const char* excelLista,
                           const char* excelJedno, std::function<void()> izvozAccess,
                           std::function<void()> jedna) {
        QMenu* izvoz = m->addMenu(s("Izvoz podataka"));
        stavkaMenija(izvoz, "mnuIzvozAccess", access, std::move(izvozAccess));
        QMenu* excel = izvoz->addMenu(s("U Excel"));
        postaviPravo(excel, PravoKomande::Slobodno);
        stavkaMenija(excel, "mnuExcelLista", excelLista, [this] { IzveziListu(); });
        stavkaMenija(excel, "mnuExcelJedno", excelJedno, [this] { izveziJedan(); });
        stavkaMenija(izvoz, "mnuWord", "U Word");
        QMenu* st = m->addMenu(s("Stampa"));
        postaviPravo(st, PravoKomande::Stampa);
        stavkaMenija(st, "mnuLista", "Lista", [this] { Stampaj(); });
        stavkaMenija(st, "mnuPojedinacno", "Pojedinacno", std::move(jedna));
    }

    // The current document to an Access file through the exchange's hook: "Gotovo." once
    // written (`poruka` its title), a failure reported.
    void izveziUAccess(const std::function<QString(int)>& izvoz, const char* poruka) {
        const int id = tekuciId();
        if (id <= 0) return;
        if (!izvoz) return modMetod::MeniNijeDefinisan();
        try {
            if (!izvoz(id).isEmpty())
                modOpsti::PrikaziPoruku(1, 1, QLatin1String(poruka), s("Gotovo."));
        } catch (const std::exception& e) {
            modOpsti::PrijaviGresku(e, opis().ime, s("IzvozAccess"));
        }
        OsveziZaglavlje();
    }

    // The current document's lines of the selection's article type (typed into while it is
    // unposted), each with its article's name (and old code where asked) to `red`.
    template <class F>
    void zaStavke(F red) {
        const int id = tekuciId();
        unosStavki(id > 0 &&
                   !modStandardneFunkcije::DajLogickoPolja(vrednost(kolonaZ("_Proknjizeno_Rob"))));
        cls_.rsSlista = RecordSet();
        cls_.IzlistajStavke(id);
        if (!cls_.rsSlista.IsOpen()) return;
        const bool staraSifra = sesija().blnIRStaraSifra;
        for (RecordSet l = cls_.rsSlista.Clone(); !l.Eof(); l.MoveNext()) {
            if (selekcija.trId > 0 && l.value(s("Tr_Id")).toInt() != selekcija.trId) continue;
            QString naziv = modStandardneFunkcije::DajTekstPolja(l.value(s("Rob_NAZIV")));
            if (staraSifra)
                naziv += s(" (") +
                         modStandardneFunkcije::DajTekstPolja(l.value(s("Rob_Stara_Sifra"))) +
                         s(")");
            red(l, naziv);
        }
    }

    // The current document's lines (see zaStavke): id, article, ordinal, code, name, unit,
    // quantity and price, the numbers `brojevi` (whole fields) and the serial numbers.
    RecordSet stavkeDokumenta(std::initializer_list<const char*> brojevi) {
        using namespace AdoTip;
        QVector<PoljeDefinicija> polja{
            {kolonaS("_ID"), adInteger, 4},      {s("Rob_ID"), adInteger, 4},
            {kolonaS("_Red_Br"), adInteger, 4},  {s("Rob_Sifra"), adVarWChar, 5},
            {s("Rob_Naziv"), adVarWChar, 250},   {s("Jm_Oznaka"), adVarWChar, 15},
            {kolonaS("_Kolicina"), adDouble, 8}, {kolonaS("_Cena"), adDouble, 8}};
        for (const char* b : brojevi) polja.push_back({QLatin1String(b), adDouble, 8});
        polja.push_back({s("Sb_Broj"), adVarWChar, 100});
        RecordSet rs = RecordSet::napravi(polja);
        zaStavke([&](const RecordSet& l, const QString& naziv) {
            const auto v = [&](const QString& p) { return l.value(p); };
            const auto b = [&](const QString& p) {
                return modStandardneFunkcije::DajBrojPolja(v(p));
            };
            QVector<QVariant> red{v(kolonaS("_Id")),
                                  v(s("Rob_Id")),
                                  v(kolonaS("_Red_Br")),
                                  modStandardneFunkcije::DajTekstPolja(v(s("Rob_Sifra"))),
                                  naziv,
                                  modStandardneFunkcije::DajTekstPolja(v(s("Jm_Oznaka"))),
                                  b(kolonaS("_Kolicina")),
                                  b(kolonaS("_Cena"))};
            for (const char* p : brojevi) red << b(QLatin1String(p));
            red << modStandardneFunkcije::DajTekstPolja(v(s("Sb_Broj")));
            rs.dodajRed(red);
        });
        rs.zavrsiUcitavanje();
        return rs;
    }

    // The row of a changed line shown again when a header's total changed with it.
    void osveziZaglavljeReda(int kolona) {
        if (kolona <= 0) return;
        const RecordSet red = ProcitajJedan(tekuciId());
        if (red.IsOpen()) OsveziRed(red);
    }

    QString naslov() const { return QLatin1String(imena_.naslov); }
    // The current line's column.
    QVariant polje(const QString& kolona) const {
        return StavkeRegistra::vrednost(gridStavki(), kolona.toLatin1().constData());
    }

    K cls_;

  private:
    const ImenaInterne& imena_;
};

}  // namespace zorel
