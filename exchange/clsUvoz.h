// clsUvoz: single documents from exchange files (AccessFajl) into this database. A supplier's
// partner, place and country, the articles with their groups and units are found here by their
// codes (tax number or name, postal code, label, article code) or created from the file's rows;
// the document is written new, unposted, with the next ordinal of its series in the year it is
// booked, in one transaction. Texts lose their control characters; a number that is not finite
// or past what its column holds, a line's negative quantity or price or a discount outside
// 0-100, an amount computed from them (a line's value at each price, the document's total, what
// the document's classes computed before the commit) past what an amount holds, or a date that
// is neither empty nor a date of the system refuses the whole file (Greska naming the line).
#pragma once
#include "exchange/AccessFajl.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <functional>

namespace zorel {

class clsSur;

class clsUvoz {
  public:
    access::Veza conAccess;
    // The stock location the screen chose, for a document whose location is not given by its
    // ordinal when the firm has more than one (UvozSaIzborom.h); 0: none.
    int lngZlgIzabran = 0;
    // Set when an import found no location (none given, the firm's not the only one, none
    // chosen): it wrote nothing, and the screen may choose one and run it again.
    bool blnTrebaLager = false;
    // An import that needs the user's word before it writes leaves its question here (title
    // and text) and writes nothing; run again with blnPotvrdjeno set, it goes on.
    QString strNaslovPitanja, strPitanje;
    bool blnPotvrdjeno = false;

    // Opens the file whose full path the Access path setting holds; the other form the file a
    // caller chose (the setting stays as it is).
    void UspostaviVezu();
    void UspostaviVezu(const QString& fajl);
    // Every row of the open file's table strIme through Access_UveziTabelu, in one transaction.
    void Access_UveziTabele(const QString& strIme, bool blnUvestiNadredjene);
    // Row lngId of the open file's table strIme into this database, the rows it refers to first
    // (depth first; the flag changes nothing), keys as they are: a local row of that key is
    // overwritten, columns the database numbers itself other than the key are left to it. Each
    // row once per call (a self-reference or a cycle stops there); a parent the file lacks is
    // left to the local row. Names come from this database's catalogue (the columns both have),
    // every value goes through the import check. One transaction: Greska and nothing written on
    // a refused value, a table this database lacks, or a row neither the file nor this database
    // has.
    void Access_UveziTabelu(const QString& strIme, int lngId, bool blnUvestiNadredjene);

    // An incoming invoice from an incoming-invoice file, through the invoice's own classes: the
    // new unposted Zur_Id with the file's ordinal (the next free one when taken here), number,
    // four dates, VAT flag and note, the supplier resolved by natural keys. Per item a book's
    // code lists, publisher and producer by name, the group by name, the article by code (one
    // of another group takes that group and the file's barcode; a new one the file's type,
    // unit, rate and producer), the item at the file's quantity and prices with the local
    // article's rate; no dependent costs. The VAT from the items, the value their sum with it.
    // The stock location by its ordinal; 0: the firm's only one, else lngZlgIzabran (none
    // chosen: 0, nothing written). 0 for an empty path. Greska when the file lacks the tables
    // and columns read or on a failure (nothing written).
    int Access_UveziUlazniRacun(const QString& fajl, int lngRbrLagera);
    // An incoming invoice from a supplier's outgoing-invoice file, through the invoice's own
    // classes: a new unposted domestic one of the active firm, its supplier the issuing firm
    // (resolved by natural keys), the next local ordinal, the file's number, invoice and due
    // date, today as posting and VAT date. Per line the producer, country of origin, unit,
    // group and article (one found by code stays as it is; a new one keeps the sender's code as
    // the supplier's code too), the line at the file's price and discount with the local
    // article's rate and VAT flag and the selling price of its one stock position (else 0),
    // and its serial number (found or made) with one "UR" movement; the VAT and value by the
    // invoice's own routine. An invoice whose buyer is not the active firm (by tax number)
    // asks first (strPitanje). 0 for an empty path, when no location is chosen or while the
    // question waits; Greska on a failure (nothing written).
    int Access_UveziIzlazniRacun(const QString& fajl, int lngRbrLagera);
    // A return to a supplier from a return file, through the return's own class: the new
    // unposted, unconfirmed Zup_Id with the next ordinal, the file's number and date, an empty
    // note, the supplier by its exact tax number (else made with its place and country found
    // by name or made), the firm's default location (else lngZlgIzabran). Per item the group
    // of the file's ordinal (made once), the article by code (one of another group takes the
    // file's group, barcode and name; a new one the file's type, unit, rate and codes), the
    // file's quantity and prices, numbered in the file's order. 0 for a path that is empty or
    // does not end in "mdb" (any case), or when no location is chosen. Greska when the file
    // lacks the tables and columns read or on a failure (nothing written).
    int Access_UveziPovratnicuDobavljacu(const QString& fajl);
    // An internal receipt from an internal-receipt file: the new unposted Zip_Id in the firm's
    // default location (else lngZlgIzabran; 0 and nothing written when none is chosen), with the
    // next ordinal, the file's number and date and one line per line of the file, numbered anew.
    // Articles are found by code (one in another group takes the file's group, barcode and
    // name), groups by their ordinal, a new article's unit by name; missing ones are made. 0 for
    // a path that is empty or not an ".mdb" file. Greska when the file lacks the tables and
    // columns read or on a failure (nothing written).
    int Access_UveziInternuPrijemnicu(const QString& fajl);
    // The same from a transfer file (quantity, average and selling price of its lines) and from
    // an internal dispatch file; a new article's unit is the local one of the file's id (else of
    // its name), and from a transfer it takes the file's price.
    int Access_UveziPrenosnicu(const QString& fajl);
    int Access_UveziInternuOtpremnicu(const QString& fajl);
    // The same from a bookshop's transfer file: groups, languages, scripts, equipment, legal
    // persons (the articles' producers, the books' publishers), places and countries are found
    // by name or made; a new article (by code) takes its producer and the file's book row.
    int Access_UveziPrenosnicu_Za_Knjizaru(const QString& fajl);
    // The older transfer import: the firm's default location only (none: 0, nothing written),
    // groups left out, an article found by its code and left as it is, a new one with the
    // file's type, unit, tax rate, barcode, codes and name; lines as in the current import. The
    // caller picks the file (any extension).
    int Access_UveziPrenosnicu_Stara(const QString& fajl);

    // The tables and columns of a file that becomes an internal receipt.
    struct FajlUInternu;
    // A goods receipt from a receipt file: the new unposted Zup_Id with the file's ordinal,
    // number, dates, VAT flag and note, the supplier resolved by natural keys, the location by
    // its ordinal (0: the only one, else lngZlgIzabran; none gives 0), each line at the local
    // article's rate, its net price and value saved again, the receipt's value their sum. A
    // book line resolves its language, script, equipment, publisher and producer here; an
    // article found by code in another group takes the file's group, barcode and name; a new
    // one (through the article's class) the file's type, unit, rate and producer, and the
    // file's book record. 0 for an empty path. Greska when the file lacks the tables and
    // columns read or on a failure (nothing written).
    int Access_UveziPrijemnicu(const QString& fajl, int lngZlgRedBr);

    // Resolving a partner by natural keys: the file's legal person here by tax number, else
    // made with its place (by postal code) and country (by mark), found or made the same way;
    // a partner found is left as it is. 0 when the file lacks it.
    int PartnerPoKljucevima(int plIdUFajlu);
    // Resolving a book's legal person (publisher, producer): country, place and legal person
    // by name, found or made; a legal person without its place in the file takes the file's
    // country 1. 0 when the file lacks it.
    int PravnoLiceKnjige(int plIdUFajlu);

  private:
    void uveziRed(const QString& tabela, qint64 id, QSet<QString>& poseceni,
                  QSet<QString>& upisane);
    access::KatalogBaze katalog_;
    int lager(int rbr);
    // The same, 0 when rbr is 0 and no location is chosen or found.
    int lagerUvoza(int rbr);
    // The default location, else the one the screen chose; 0 when none was chosen.
    int podrazumevaniLager();
    int uInternu(const QString& fajl, const FajlUInternu& v);
    // The file article of a transfer, dispatch or receipt file here, by those files' rules.
    int robaPrenosa(int robIdUFajlu, const FajlUInternu& v);
    int grupaPrenosa(int grpIdUFajlu, const QVariant& trId);
    int partner(int plIdUFajlu);
    int roba(int robIdUFajlu);
    int jedinica(int jmIdUFajlu);
    int grupa(int grpIdUFajlu);
    int mesto(int mesIdUFajlu);
    int drzava(int drzIdUFajlu);
    // The file's code-list row `id` here: the local row of the same name, else one made of the
    // file's; 0 when the file lacks it.
    int poNazivu(const char* tabela, const char* kljuc, const char* naziv, int id);
    // The file's book row of the article as the book of the new article `robId`.
    void knjigaPrenosa(int robIdUFajlu, int robId);
    // The legal person of that exact name here (the first by id), 0 for none: a bookshop's
    // file reads them all once, and the rows it makes join them.
    int liceSaNazivom(const QString& naziv);
    QHash<QString, int> licaPoNazivu_;
    bool ucitanaLica_ = false;
    // A bookshop line's language, equipment, script and publisher (when the file has the
    // article's book row) and the article's producer, each found by name or made.
    void sifarniciPrenosa(int robIdUFajlu);
    // Whether the open file has the table (its list read once per import).
    bool uFajlu(const char* tabela);
    QSet<QString> tabeleUFajlu_;
    bool procitaneTabele_ = false;
    RecordSet izFajla(const QString& sql, const QVariant& id);
    // The file's row of `tabela` whose `kljuc` is `id` (the first such), from the table read once
    // per file; an empty set when there is none.
    RecordSet redFajla(const char* tabela, const char* kljuc, qint64 id);
    struct TabelaFajla {
        RecordSet redovi;
        QHash<qint64, RecordSet::Bookmark> poKljucu;
    };
    QHash<QString, TabelaFajla> tabeleFajla_;
    // The firm's groups by ordinal (the first by id), read once per file.
    QHash<int, int> grupePoRedBr_;
    bool ucitaneGrupe_ = false;
    // The file's book row of the article as the book of the new article `robId`, with the
    // language, script, equipment and publisher resolved for it.
    struct SifarniciKnjige {
        int jzId = 0, kpisId = 0, oprId = 0, izdavac = 0, proizvodjac = 0;
    };
    SifarniciKnjige sifarniciKnjige(const RecordSet& knjiga, const RecordSet& roba);
    void knjiga(const RecordSet& knjiga, const SifarniciKnjige& v, int robId);
    // The file's row of a country, place or legal person here through its class; 0 for an
    // empty row.
    int novaDrzava(const RecordSet& r);
    int novoMesto(const RecordSet& r, int drzId);
    int novoPravnoLice(const RecordSet& r, int mesId);
    // The file's group here: the active firm's group of that name, else one made through its
    // class with the article's type; 0 when the file lacks it.
    int grupaPoNazivu(int grpIdUFajlu, int trId);
    // The file's unit of measure here by name (made when missing); 0 when the file lacks it.
    int jedinicaPoNazivu(int jmIdUFajlu);
    // The country of the file's row `drzIdUFajlu` here by mark, made when missing.
    int drzavaPoOznaci(int drzIdUFajlu);
    // The book's language, script or equipment `id` of the file here: the local one of the
    // same name, else one made through its class; 0 when the file lacks it.
    int sifarnikKnjige(const char* tabela, const char* kljuc, const char* naziv, int id);
    // The file's row of `tabela` whose `kljuc` is `id`; an empty set when the file lacks the
    // table or the row, or for an id of 0 or less.
    RecordSet redAkoIma(const char* tabela, const char* kljuc, qint64 id);
    QHash<QString, int> preslikano_;  // "table:id in the file" -> id here
    // The firm's articles by code: id and group, read once per file.
    QHash<QString, std::pair<int, int>> robePoSifri_;
    bool ucitaneRobe_ = false;
    // The firm's articles by code (the first by id) with their group, tax rate and tax flag,
    // read once per file and kept up with what the import makes and changes.
    struct RobaOvde {
        int id = 0, grp = 0, por = 0;
        bool imaPorez = false;
    };
    QHash<QString, RobaOvde> robeOvde_;
    bool ucitaneRobeOvde_ = false;
    RobaOvde* robaOvde(const QString& sifra);
    // The file's article `r` here by code, in the local group `grp`: one found of another group
    // takes that group and the file's barcode (with sNazivom its name too); a new one (through
    // the article's class) the file's type, group, unit, rate, barcode, codes, name and tax flag,
    // active, with the producer `proizvodjac` gives (none when empty). Its id and rate.
    struct RobaUvoza {
        int id = 0, por = 0;
        bool nova = false;
    };
    RobaUvoza robaPoSifri(const RecordSet& r, int grp, bool sNazivom,
                          const std::function<int()>& proizvodjac);
    // The file at `fajl` opened (Greska when it is not there), what was read of the last one
    // forgotten.
    void otvoriFajlUvoza(const QString& fajl);
    // The incoming invoice's item `sur` added to `zurId` with the deductible-VAT flag `odbija`;
    // Greska when the class refuses it.
    int dodajStavkuUlaznog(clsSur& sur, int zurId, bool odbija);
    // The incoming invoice's VAT from its items, its value their sum with it less their
    // dependent costs (2 decimals), saved and checked.
    void ukupnoUlaznog(int zurId);
    int red_ = 0;            // the line being imported (0: the header), for messages
    bool poNazivu_ = false;  // code lists matched by name (a bookshop's transfer)
};

}  // namespace zorel
