-- @verzija 1
-- Interest calculations: a header per debt (an outgoing invoice, a loan instalment or a debt
-- typed in), its statement lines remade by every calculation run, and the payments typed into
-- a service calculation. The agreed rates are rows of Kamatne_Stope owned by the header
-- (Zok_Id); deleting a header deletes its lines, typed payments and agreed rates.
-- Zok_Tip_Stope: 0 the general rates, 1 the fixed rate Zok_Fiksna_Stopa, 2 the agreed rates.
-- Rata_Id names an instalment of the loans (a later folder) and carries no reference.
CREATE TABLE Zaglavlja_Obracuna_Kamata (
    Zok_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Pl_Id INTEGER REFERENCES Pravna_Lica,
    Fl_Id INTEGER REFERENCES Fizicka_Lica,
    Zir_Id INTEGER REFERENCES Zi_Rac,
    Rata_Id INTEGER,
    Zok_Red_Br INTEGER,
    Zok_Br_Dok VARCHAR(15),
    Zok_Datum DATETIME,
    Zok_Datum_Racuna DATETIME,
    Zok_Datum_Valute DATETIME,
    Zok_Datum_Do DATETIME,
    Zok_Dugovanje DOUBLE PRECISION DEFAULT 0,
    Zok_Placeno DOUBLE PRECISION DEFAULT 0,
    Zok_Osnova DOUBLE PRECISION DEFAULT 0,
    Zok_Napomena VARCHAR(150),
    Zok_Interni LOGICKI DEFAULT 0 NOT NULL,
    Zok_Tip_Stope INTEGER DEFAULT 0 NOT NULL,
    Zok_Fiksna_Stopa DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Zaglavlja_Obracuna_Kamata_Kom ON Zaglavlja_Obracuna_Kamata (Kom_Id, Zok_Interni);
CREATE INDEX IX_Zaglavlja_Obracuna_Kamata_Zir ON Zaglavlja_Obracuna_Kamata (Zir_Id);
CREATE INDEX IX_Zaglavlja_Obracuna_Kamata_Pl ON Zaglavlja_Obracuna_Kamata (Pl_Id);
CREATE TABLE Uplate_OK (
    Uok_Id @ID@,
    Zok_Id INTEGER NOT NULL REFERENCES Zaglavlja_Obracuna_Kamata ON DELETE CASCADE,
    Uok_Datum DATETIME,
    Uok_Iznos DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Uplate_OK_Zok ON Uplate_OK (Zok_Id);
CREATE TABLE Stavke_Obracuna_Kamata (
    Sok_Id @ID@,
    Zok_Id INTEGER NOT NULL REFERENCES Zaglavlja_Obracuna_Kamata ON DELETE CASCADE,
    Upl_Id INTEGER REFERENCES Uplate ON DELETE SET NULL,
    Uok_Id INTEGER REFERENCES Uplate_OK ON DELETE SET NULL,
    Sok_Red_Br INTEGER,
    Sok_Opis VARCHAR(50),
    Sok_Od DATETIME,
    Sok_Do DATETIME,
    Sok_Stanje_Staro DOUBLE PRECISION DEFAULT 0,
    Sok_Uplata DOUBLE PRECISION DEFAULT 0,
    Sok_Stanje_Novo DOUBLE PRECISION DEFAULT 0,
    Sok_Broj_Dana INTEGER,
    Sok_Kamatna_Stopa DOUBLE PRECISION DEFAULT 0,
    Sok_Konformna_Stopa DOUBLE PRECISION DEFAULT 0,
    Sok_Kamata DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Stavke_Obracuna_Kamata_Zok ON Stavke_Obracuna_Kamata (Zok_Id, Sok_Red_Br);
