-- @verzija 1
-- The kinds of depreciation calculations, read only: 1 forms the line of one chosen asset (the
-- kind the activity postings make), 2 the lines of every asset due for calculation.
CREATE TABLE Vrste_Obracuna_OS (
    Vro_Id @ID@,
    Vro_NAZIV VARCHAR(70)
);
INSERT INTO Vrste_Obracuna_OS (Vro_NAZIV) VALUES ('Obracun jednog osnovnog sredstva');
INSERT INTO Vrste_Obracuna_OS (Vro_NAZIV) VALUES ('Obracun svih osnovnih sredstava');
