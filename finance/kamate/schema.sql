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
-- @verzija 2
-- A positive ordinal is unique within the firm, the year of the date and the family (internal
-- or service), and so is a number. A calculation that already repeated one keeps it: it is
-- marked with its own id, every other calculation with 0.
ALTER TABLE Zaglavlja_Obracuna_Kamata ADD COLUMN Zok_Red_Br_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zaglavlja_Obracuna_Kamata SET Zok_Red_Br_Ponovljen = Zok_Id WHERE Zok_Red_Br > 0 AND Zok_Datum IS NOT NULL AND Zok_Id NOT IN (SELECT MIN(Zok_Id) FROM Zaglavlja_Obracuna_Kamata WHERE Zok_Red_Br > 0 AND Zok_Datum IS NOT NULL GROUP BY Kom_Id, @GODINA(Zok_Datum)@, Zok_Interni, Zok_Red_Br);
CREATE UNIQUE INDEX UX_Zaglavlja_Obracuna_Kamata_Red_Br ON Zaglavlja_Obracuna_Kamata (Kom_Id, @GODINA(Zok_Datum)@, Zok_Interni, Zok_Red_Br, Zok_Red_Br_Ponovljen) WHERE Zok_Red_Br > 0 AND Zok_Datum IS NOT NULL;
ALTER TABLE Zaglavlja_Obracuna_Kamata ADD COLUMN Zok_Br_Dok_Ponovljen INTEGER DEFAULT 0 NOT NULL;
UPDATE Zaglavlja_Obracuna_Kamata SET Zok_Br_Dok_Ponovljen = Zok_Id WHERE Zok_Br_Dok IS NOT NULL AND Zok_Br_Dok <> '' AND Zok_Datum IS NOT NULL AND Zok_Id NOT IN (SELECT MIN(Zok_Id) FROM Zaglavlja_Obracuna_Kamata WHERE Zok_Br_Dok IS NOT NULL AND Zok_Br_Dok <> '' AND Zok_Datum IS NOT NULL GROUP BY Kom_Id, @GODINA(Zok_Datum)@, Zok_Interni, Zok_Br_Dok);
CREATE UNIQUE INDEX UX_Zaglavlja_Obracuna_Kamata_Br_Dok ON Zaglavlja_Obracuna_Kamata (Kom_Id, @GODINA(Zok_Datum)@, Zok_Interni, Zok_Br_Dok, Zok_Br_Dok_Ponovljen) WHERE Zok_Br_Dok IS NOT NULL AND Zok_Br_Dok <> '' AND Zok_Datum IS NOT NULL;
