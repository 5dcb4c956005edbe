// SPDX-License-Identifier: GPL-3.0-or-later
// What the public-key windows show for the cases of tst_Dorados.cpp, as they
// showed it before their steps became traces (written by that test with
// PRACTICAS_DORADOS set).
#pragma once
// Each record opens with "==", the window, the action and the inputs as name=value. Next come a
// "mensaje:" line if the run raised one, the grid if the window has one, and one line per control.
// The grid size is columns by rows and counts the heading as row 0: four RSA blocks give "rejilla
// 3x5". Cells are joined with "|", so an empty cell shows as nothing between two bars. The order
// of records and of lines within a record is part of the text, so adding, dropping or moving a
// control changes the records of its window.
inline constexpr const char* kDorados = R"dorados(== Form11_RSA Descifrar Txt_cifr_descifr=151 569 415 001 P=17 Q=43 E=23 JMenos1=0
rejilla 3x5
  0: i|Bloque i|Calculo i
  1: 1|151|151^263 (mod 731) = 008
  2: 2|569|569^263 (mod 731) = 015
  3: 3|415|415^263 (mod 731) = 012
  4: 4|001|001^263 (mod 731) = 001
Txt_cifr_descifr: 151 569 415 001
P: 17
Q: 43
E: 23
Label3: N = 731   D = 263    Ø(731) = 672    Clave = (23,731)    J = 3
Label4: Texto en decimal : 151 569 415 001
Tit: Texto de salida:
Label6: Salida en ASCII
SalidaASCII: HOLA
SalidaDecimalText: Salida decimal
SalidaDecimal: 008 015 012 001   (4)
NotaClave (oculto): 
== Form11_RSA Descifrar Txt_cifr_descifr=708 091 199 305 001 029 424 415 436 198 577 131 P=17 Q=43 E=23 JMenos1=1
rejilla 3x19
  0: i|Bloque i|Calculo i
  1: 1|70|70^263 (mod 731) = 383
  2: 2|80|80^263 (mod 731) = 007
  3: 3|91|91^263 (mod 731) = 507
  4: 4|19|19^263 (mod 731) = 502
  5: 5|93|93^263 (mod 731) = 338
  6: 6|05|05^263 (mod 731) = 163
  7: 7|00|00^263 (mod 731) = 000
  8: 8|10|10^263 (mod 731) = 617
  9: 9|29|29^263 (mod 731) = 721
  10: 10|42|42^263 (mod 731) = 644
  11: 11|44|44^263 (mod 731) = 345
  12: 12|15|15^263 (mod 731) = 246
  13: 13|43|43^263 (mod 731) = 172
  14: 14|61|61^263 (mod 731) = 005
  15: 15|98|98^263 (mod 731) = 327
  16: 16|57|57^263 (mod 731) = 354
  17: 17|71|71^263 (mod 731) = 657
  18: 18|31|31^263 (mod 731) = 533
Txt_cifr_descifr: 708 091 199 305 001 029 424 415 436 198 577 131
P: 17
Q: 43
E: 23
Label3: N = 731   D = 263    Ø(731) = 672    Clave = (23,731)    J-1 = 2
Label4: Texto en decimal : 708 091 199 305 001 029 424 415 436 198 577 131
Tit: Texto de salida:
Label6: Salida en ASCII
SalidaASCII: @@G@@B@@@ FQ@P@@@@QTE@@@@@@
SalidaDecimalText: Salida decimal
SalidaDecimal: 383 007 507 502 338 163 000 617 721 644 345 246 172 005 327 354 657 533   (18)
NotaClave (oculto): 
== Form11_RSA Descifrar Txt_cifr_descifr=12A45 P=17 Q=43 E=23 JMenos1=0
mensaje: '12A' no es un valor entero válido.
rejilla 3x2
  0: i|Bloque i|Calculo i
  1: ||
Txt_cifr_descifr: 12A45
P: 17
Q: 43
E: 23
Label3: N = 731   D = 263    Ø(731) = 672    Clave = (23,731)    J = 3
Label4: Texto en decimal : 12A45
Tit (oculto): Texto de salida:
Label6 (oculto): Salida en ASCII
SalidaASCII (oculto): 
SalidaDecimalText (oculto): Salida decimal
SalidaDecimal (oculto): 
NotaClave (oculto): 
== Form11_RSA Descifrar Txt_cifr_descifr=9999999999 P=50000 Q=40000 E=7 JMenos1=0
mensaje: '9999999999' no es un valor entero válido.
rejilla 3x2
  0: i|Bloque i|Calculo i
  1: ||
Txt_cifr_descifr: 9999999999
P: 50000
Q: 40000
E: 7
Label3: N = 2000000000   D = 1142805715    Ø(2000000000) = 1999910001    Clave = (7,2000000000)    J = 10
Label4: Texto en decimal : 9999999999
Tit (oculto): Texto de salida:
Label6 (oculto): Salida en ASCII
SalidaASCII (oculto): 
SalidaDecimalText (oculto): Salida decimal
SalidaDecimal (oculto): 
NotaClave (oculto): 
== Form11_RSA Descifrar Txt_cifr_descifr=12 P=17 Q=43 E=22 JMenos1=0
mensaje: ERROR : División por cero: 22 no tiene inverso módulo 672.
rejilla 3x2
  0: i|Bloque i|Calculo i
  1: ||
Txt_cifr_descifr: 12
P: 17
Q: 43
E: 22
Label3 (oculto): 
Label4 (oculto): 
Tit (oculto): Texto de salida:
Label6 (oculto): Salida en ASCII
SalidaASCII (oculto): 
SalidaDecimalText (oculto): Salida decimal
SalidaDecimal (oculto): 
NotaClave (oculto): 
== Form11_RSA Descifrar Txt_cifr_descifr=12 34 P=0 Q=43 E=23 JMenos1=0
mensaje: ERROR : División por cero (N = 0).
rejilla 3x2
  0: i|Bloque i|Calculo i
  1: ||
Txt_cifr_descifr: 12 34
P: 0
Q: 43
E: 23
Label3: N = 0   D = 11    Ø(0) = -42    Clave = (23,0)    J = 2
Label4: Texto en decimal : 12 34
Tit (oculto): Texto de salida:
Label6 (oculto): Salida en ASCII
SalidaASCII (oculto): 
SalidaDecimalText (oculto): Salida decimal
SalidaDecimal (oculto): 
NotaClave (oculto): 
== Form11_RSA Descifrar Txt_cifr_descifr=<5000 caracteres, 9deeef847487efea> P=47 Q=71 E=79 JMenos1=1
rejilla 3x1668
  0: i|Bloque i|Calculo i
  1: 1|074|074^1019 (mod 3337) = 1572
  2: 2|296|296^1019 (mod 3337) = 2844
  3: 3|418|418^1019 (mod 3337) = 2010
  todas: <58924 caracteres, c63fec800a58f50d>
Txt_cifr_descifr: <5000 caracteres, 9deeef847487efea>
P: 47
Q: 71
E: 79
Label3: N = 3337   D = 1019    Ø(3337) = 3220    Clave = (79,3337)    J-1 = 3
Label4: <5019 caracteres, 215418ad758f1f0a>
Tit: Texto de salida:
Label6: Salida en ASCII
SalidaASCII: <2223 caracteres, cd42f04238d16d40>
SalidaDecimalText: Salida decimal
SalidaDecimal: <8343 caracteres, 4166545a7d8217d>
NotaClave (oculto): 
== Form11b_RSA_Aleat Descifrar Txt_cifr_descifr=151 569 415 001 P=17 Q=43 E=23 JMenos1=0
rejilla 3x5
  0: i|Bloque i|Calculo i
  1: 1|151|151^263 (mod 731) = 008
  2: 2|569|569^263 (mod 731) = 015
  3: 3|415|415^263 (mod 731) = 012
  4: 4|001|001^263 (mod 731) = 001
Txt_cifr_descifr: 151 569 415 001
P: 17
Q: 43
E: 23
Label3: N = 731   D = 263    Ø(731) = 672    Clave = (23,731)    J = 3
Label4: Texto en decimal : 151 569 415 001
Tit: Texto de salida:
Label6: Salida en ASCII
SalidaASCII: HOLA
SalidaDecimalText: Salida decimal
SalidaDecimal: 008 015 012 001   (4)
NotaClave (oculto): 
== Form11b_RSA_Aleat Descifrar Txt_cifr_descifr=708 091 199 305 001 029 424 415 436 198 577 131 P=17 Q=43 E=23 JMenos1=1
rejilla 3x19
  0: i|Bloque i|Calculo i
  1: 1|70|70^263 (mod 731) = 383
  2: 2|80|80^263 (mod 731) = 007
  3: 3|91|91^263 (mod 731) = 507
  4: 4|19|19^263 (mod 731) = 502
  5: 5|93|93^263 (mod 731) = 338
  6: 6|05|05^263 (mod 731) = 163
  7: 7|00|00^263 (mod 731) = 000
  8: 8|10|10^263 (mod 731) = 617
  9: 9|29|29^263 (mod 731) = 721
  10: 10|42|42^263 (mod 731) = 644
  11: 11|44|44^263 (mod 731) = 345
  12: 12|15|15^263 (mod 731) = 246
  13: 13|43|43^263 (mod 731) = 172
  14: 14|61|61^263 (mod 731) = 005
  15: 15|98|98^263 (mod 731) = 327
  16: 16|57|57^263 (mod 731) = 354
  17: 17|71|71^263 (mod 731) = 657
  18: 18|31|31^263 (mod 731) = 533
Txt_cifr_descifr: 708 091 199 305 001 029 424 415 436 198 577 131
P: 17
Q: 43
E: 23
Label3: N = 731   D = 263    Ø(731) = 672    Clave = (23,731)    J-1 = 2
Label4: Texto en decimal : 708 091 199 305 001 029 424 415 436 198 577 131
Tit: Texto de salida:
Label6: Salida en ASCII
SalidaASCII: @@G@@B@@@ FQ@P@@@@QTE@@@@@@
SalidaDecimalText: Salida decimal
SalidaDecimal: 383 007 507 502 338 163 000 617 721 644 345 246 172 005 327 354 657 533   (18)
NotaClave (oculto): 
== Form11b_RSA_Aleat Descifrar Txt_cifr_descifr=12A45 P=17 Q=43 E=23 JMenos1=0
mensaje: '12A' no es un valor entero válido.
rejilla 3x2
  0: i|Bloque i|Calculo i
  1: ||
Txt_cifr_descifr: 12A45
P: 17
Q: 43
E: 23
Label3: N = 731   D = 263    Ø(731) = 672    Clave = (23,731)    J = 3
Label4: Texto en decimal : 12A45
Tit (oculto): Texto de salida:
Label6 (oculto): Salida en ASCII
SalidaASCII (oculto): 
SalidaDecimalText (oculto): Salida decimal
SalidaDecimal (oculto): 
NotaClave (oculto): 
== Form11b_RSA_Aleat Descifrar Txt_cifr_descifr=9999999999 P=50000 Q=40000 E=7 JMenos1=0
mensaje: '9999999999' no es un valor entero válido.
rejilla 3x2
  0: i|Bloque i|Calculo i
  1: ||
Txt_cifr_descifr: 9999999999
P: 50000
Q: 40000
E: 7
Label3: N = 2000000000   D = 1142805715    Ø(2000000000) = 1999910001    Clave = (7,2000000000)    J = 10
Label4: Texto en decimal : 9999999999
Tit (oculto): Texto de salida:
Label6 (oculto): Salida en ASCII
SalidaASCII (oculto): 
SalidaDecimalText (oculto): Salida decimal
SalidaDecimal (oculto): 
NotaClave (oculto): 
== Form11b_RSA_Aleat Descifrar Txt_cifr_descifr=12 P=17 Q=43 E=22 JMenos1=0
rejilla 3x2
  0: i|Bloque i|Calculo i
  1: 1|12|12^336 (mod 731) = 001
Txt_cifr_descifr: 12
P: 17
Q: 43
E: 22
Label3: N = 731   D = 336    Ø(731) = 672    Clave = (22,731)    J = 3
Label4: Texto en decimal : 12
Tit: Texto de salida:
Label6: Salida en ASCII
SalidaASCII: A
SalidaDecimalText: Salida decimal
SalidaDecimal: 001   (1)
NotaClave (oculto): 
== Form11b_RSA_Aleat Descifrar Txt_cifr_descifr=12 34 P=0 Q=43 E=23 JMenos1=0
mensaje: ERROR : División por cero (N = 0).
rejilla 3x2
  0: i|Bloque i|Calculo i
  1: ||
Txt_cifr_descifr: 12 34
P: 0
Q: 43
E: 23
Label3: N = 0   D = 11    Ø(0) = -42    Clave = (23,0)    J = 2
Label4: Texto en decimal : 12 34
Tit (oculto): Texto de salida:
Label6 (oculto): Salida en ASCII
SalidaASCII (oculto): 
SalidaDecimalText (oculto): Salida decimal
SalidaDecimal (oculto): 
NotaClave (oculto): 
== Form11b_RSA_Aleat Descifrar Txt_cifr_descifr=<5000 caracteres, 9deeef847487efea> P=47 Q=71 E=79 JMenos1=1
rejilla 3x1668
  0: i|Bloque i|Calculo i
  1: 1|074|074^1019 (mod 3337) = 1572
  2: 2|296|296^1019 (mod 3337) = 2844
  3: 3|418|418^1019 (mod 3337) = 2010
  todas: <58924 caracteres, c63fec800a58f50d>
Txt_cifr_descifr: <5000 caracteres, 9deeef847487efea>
P: 47
Q: 71
E: 79
Label3: N = 3337   D = 1019    Ø(3337) = 3220    Clave = (79,3337)    J-1 = 3
Label4: <5019 caracteres, 215418ad758f1f0a>
Tit: Texto de salida:
Label6: Salida en ASCII
SalidaASCII: <2223 caracteres, cd42f04238d16d40>
SalidaDecimalText: Salida decimal
SalidaDecimal: <8343 caracteres, 4166545a7d8217d>
NotaClave (oculto): 
== Form11_RSA Cifrar Txt_cifr_descifr=HOLA P=17 Q=43 E=23 JMenos1=1
rejilla 3x5
  0: i|Bloque i|Calculo i
  1: 1|08|08^23 (mod 731) = 151
  2: 2|15|15^23 (mod 731) = 569
  3: 3|12|12^23 (mod 731) = 415
  4: 4|01|01^23 (mod 731) = 001
Txt_cifr_descifr: HOLA
P: 17
Q: 43
E: 23
Label3: N = 731   D = 263    Ø(731) = 672    Clave = (23,731)    J-1 = 2
Label4: Texto en decimal : 08 15 12 01   (4)
Tit: Texto de salida:
Label6: Salida en ASCII
SalidaASCII: —9Ÿ\u{1}
SalidaDecimalText: Salida decimal
SalidaDecimal: 151 569 415 001   (4)
NotaClave (oculto): 
== Form11_RSA Cifrar Txt_cifr_descifr=seguro que llueve P=17 Q=43 E=23 JMenos1=0
rejilla 3x13
  0: i|Bloque i|Calculo i
  1: 1|190|190^23 (mod 731) = 708
  2: 2|507|507^23 (mod 731) = 091
  3: 3|211|211^23 (mod 731) = 199
  4: 4|815|815^23 (mod 731) = 305
  5: 5|001|001^23 (mod 731) = 001
  6: 6|721|721^23 (mod 731) = 029
  7: 7|050|050^23 (mod 731) = 424
  8: 8|012|012^23 (mod 731) = 415
  9: 9|122|122^23 (mod 731) = 436
  10: 10|105|105^23 (mod 731) = 198
  11: 11|220|220^23 (mod 731) = 577
  12: 12|500|500^23 (mod 731) = 131
  marcadas: 4
Txt_cifr_descifr: SEGURO QUE LLUEVE
P: 17
Q: 43
E: 23
Label3: N = 731   D = 263    Ø(731) = 672    Clave = (23,731)    J = 3
Label4: Texto en decimal : 19 05 07 21 18 15 00 17 21 05 00 12 12 21 05 22 05 00   (18)
Tit: Texto de salida:
Label6: Salida en ASCII
SalidaASCII: Ä[Ç1\u{1}\u{1d}¨Ÿ´ÆAƒ
SalidaDecimalText: Salida decimal
SalidaDecimal: 708 091 199 305 001 029 424 415 436 198 577 131   (12)
NotaClave: Hay bloques no menores que N = 731 (filas marcadas): no vuelven al descifrar.
== Form11_RSA Cifrar Txt_cifr_descifr=SEGURO QUE LLUEVE P=47 Q=71 E=79 JMenos1=1
rejilla 3x13
  0: i|Bloque i|Calculo i
  1: 1|190|190^79 (mod 3337) = 0742
  2: 2|507|507^79 (mod 3337) = 2559
  3: 3|211|211^79 (mod 3337) = 0127
  4: 4|815|815^79 (mod 3337) = 1258
  5: 5|001|001^79 (mod 3337) = 0001
  6: 6|721|721^79 (mod 3337) = 3185
  7: 7|050|050^79 (mod 3337) = 1662
  8: 8|012|012^79 (mod 3337) = 0760
  9: 9|122|122^79 (mod 3337) = 0239
  10: 10|105|105^79 (mod 3337) = 0193
  11: 11|220|220^79 (mod 3337) = 2319
  12: 12|500|500^79 (mod 3337) = 0442
Txt_cifr_descifr: SEGURO QUE LLUEVE
P: 47
Q: 71
E: 79
Label3: N = 3337   D = 1019    Ø(3337) = 3220    Clave = (79,3337)    J-1 = 3
Label4: Texto en decimal : 19 05 07 21 18 15 00 17 21 05 00 12 12 21 05 22 05 00   (18)
Tit: Texto de salida:
Label6: Salida en ASCII
SalidaASCII: æÿ\u{7f}ê\u{1}q~øïÁ\u{f}º
SalidaDecimalText: Salida decimal
SalidaDecimal: 0742 2559 0127 1258 0001 3185 1662 0760 0239 0193 2319 0442   (12)
NotaClave (oculto): 
== Form11_RSA Cifrar Txt_cifr_descifr= P=17 Q=43 E=23 JMenos1=0
rejilla 3x1
  0: i|Bloque i|Calculo i
Txt_cifr_descifr: 
P: 17
Q: 43
E: 23
Label3: N = 731   D = 263    Ø(731) = 672    Clave = (23,731)    J = 3
Label4: Texto en decimal :    (1)
Tit: Texto de salida:
Label6: Salida en ASCII
SalidaASCII: 
SalidaDecimalText: Salida decimal
SalidaDecimal:    (1)
NotaClave (oculto): 
== Form11_RSA Cifrar Txt_cifr_descifr=ÑAÇ, zü P=17 Q=43 E=23 JMenos1=0
rejilla 3x6
  0: i|Bloque i|Calculo i
  1: 1|280|280^23 (mod 731) = 032
  2: 2|128|128^23 (mod 731) = 257
  3: 3|280|280^23 (mod 731) = 032
  4: 4|026|026^23 (mod 731) = 614
  5: 5|280|280^23 (mod 731) = 032
Txt_cifr_descifr: ÑAÇ, ZÜ
P: 17
Q: 43
E: 23
Label3: N = 731   D = 263    Ø(731) = 672    Clave = (23,731)    J = 3
Label4: Texto en decimal : 28 01 28 28 00 26 28 0   (8)
Tit: Texto de salida:
Label6: Salida en ASCII
SalidaASCII:  \u{1} f 
SalidaDecimalText: Salida decimal
SalidaDecimal: 032 257 032 614 032   (5)
NotaClave (oculto): 
== Form11_RSA Cifrar Txt_cifr_descifr=HOLA P=x Q=43 E=23 JMenos1=0
mensaje: 'x' no es un valor entero válido.
rejilla 3x2
  0: i|Bloque i|Calculo i
  1: ||
Txt_cifr_descifr: HOLA
P: x
Q: 43
E: 23
Label3 (oculto): 
Label4 (oculto): 
Tit (oculto): Texto de salida:
Label6 (oculto): Salida en ASCII
SalidaASCII (oculto): 
SalidaDecimalText (oculto): Salida decimal
SalidaDecimal (oculto): 
NotaClave (oculto): 
== Form11_RSA Cifrar Txt_cifr_descifr=HOLA P=17 Q=43 E=-3 JMenos1=0
mensaje: ERROR : El exponente E no puede ser negativo (-3).
rejilla 3x2
  0: i|Bloque i|Calculo i
  1: ||
Txt_cifr_descifr: HOLA
P: 17
Q: 43
E: -3
Label3 (oculto): 
Label4 (oculto): 
Tit (oculto): Texto de salida:
Label6 (oculto): Salida en ASCII
SalidaASCII (oculto): 
SalidaDecimalText (oculto): Salida decimal
SalidaDecimal (oculto): 
NotaClave (oculto): 
== Form11_RSA Cifrar Txt_cifr_descifr=HOLA P=17 Q=1 E=23 JMenos1=0
mensaje: ERROR : División por cero: 23 no tiene inverso módulo 0.
rejilla 3x2
  0: i|Bloque i|Calculo i
  1: ||
Txt_cifr_descifr: HOLA
P: 17
Q: 1
E: 23
Label3 (oculto): 
Label4 (oculto): 
Tit (oculto): Texto de salida:
Label6 (oculto): Salida en ASCII
SalidaASCII (oculto): 
SalidaDecimalText (oculto): Salida decimal
SalidaDecimal (oculto): 
NotaClave (oculto): 
== Form11_RSA Cifrar Txt_cifr_descifr=HOLA P=0 Q=43 E=23 JMenos1=0
mensaje: ERROR : División por cero (N = 0).
rejilla 3x2
  0: i|Bloque i|Calculo i
  1: ||
Txt_cifr_descifr: HOLA
P: 0
Q: 43
E: 23
Label3: N = 0   D = 11    Ø(0) = -42    Clave = (23,0)    J = 2
Label4: Texto en decimal : 08 15 12 01   (4)
Tit (oculto): Texto de salida:
Label6 (oculto): Salida en ASCII
SalidaASCII (oculto): 
SalidaDecimalText (oculto): Salida decimal
SalidaDecimal (oculto): 
NotaClave (oculto): 
== Form11_RSA Cifrar Txt_cifr_descifr=HOLA P=100000 Q=100000 E=3 JMenos1=0
mensaje: ERROR : N = P·Q = 10000000000 no cabe en un entero de 32 bits.
rejilla 3x2
  0: i|Bloque i|Calculo i
  1: ||
Txt_cifr_descifr: HOLA
P: 100000
Q: 100000
E: 3
Label3 (oculto): 
Label4 (oculto): 
Tit (oculto): Texto de salida:
Label6 (oculto): Salida en ASCII
SalidaASCII (oculto): 
SalidaDecimalText (oculto): Salida decimal
SalidaDecimal (oculto): 
NotaClave (oculto): 
== Form11_RSA Cifrar Txt_cifr_descifr=<20000 caracteres, a858ef3a817c90b7> P=47 Q=71 E=79 JMenos1=0
rejilla 3x10001
  0: i|Bloque i|Calculo i
  1: 1|0007|0007^79 (mod 3337) = 1254
  2: 2|1421|1421^79 (mod 3337) = 0569
  3: 3|0108|0108^79 (mod 3337) = 1795
  todas: <358915 caracteres, 59fabbc35f038b67>
Txt_cifr_descifr: <20000 caracteres, a858ef3a817c90b7>
P: 47
Q: 71
E: 79
Label3: N = 3337   D = 1019    Ø(3337) = 3220    Clave = (79,3337)    J = 4
Label4: <60028 caracteres, aca2071953e23eb>
Tit: Texto de salida:
Label6: Salida en ASCII
SalidaASCII: <10000 caracteres, 159d3107551b6baa>
SalidaDecimalText: Salida decimal
SalidaDecimal: <50009 caracteres, 11c0bdc68e703732>
NotaClave (oculto): 
== Form11_RSA Cifrar Txt_cifr_descifr=<3000 caracteres, 9a47657be5f4ce6d> P=2 Q=3 E=1 JMenos1=1
rejilla 3x6001
  0: i|Bloque i|Calculo i
  1: 1|0|0^1 (mod 6) = 00
  2: 2|0|0^1 (mod 6) = 00
  3: 3|0|0^1 (mod 6) = 00
  todas: <142914 caracteres, 61d7698c99ef1458>
  marcadas: <4813 caracteres, df30b1241ccda37d>
Txt_cifr_descifr: <3000 caracteres, 9a47657be5f4ce6d>
P: 2
Q: 3
E: 1
Label3: N = 6   D = 1    Ø(6) = 2    Clave = (1,6)    J-1 = 1
Label4: <9027 caracteres, 9697e82d5b34fde>
Tit: Texto de salida:
Label6: Salida en ASCII
SalidaASCII: <6000 caracteres, 3a239753255f0658>
SalidaDecimalText: Salida decimal
SalidaDecimal: <18008 caracteres, f8f0f36a7b4a0c4f>
NotaClave: Hay bloques no menores que N = 6 (filas marcadas): no vuelven al descifrar.
== Form12_Mochila Cifrar Txt_cifr_descifr=LUNA Mochila=2 3 7 14 30 57 120 251 N=491 W=123
rejilla 5x5
  0: i|Letra i|Secuencia binaria i|Suma i|Calculo i
  1: 1|01001100|01001100|369 + 253 + 137|759 mod 491 = 268
  2: 2|01010101|01010101|369 + 249 + 137 + 431|1186 mod 491 = 204
  3: 3|01001110|01001110|369 + 253 + 137 + 30|789 mod 491 = 298
  4: 4|01000001|01000001|369 + 431|800 mod 491 = 309
Txt_cifr_descifr: LUNA
Label3: Vector Ai 
Vect_Ai:  246 369 370 249 253 137 30 431
Label8 (oculto): 
Tit: Texto de salida:
Label6: Salida en ASCII
SalidaASCII: \u{c}Ì*5
SalidaDecimalText: Salida decimal
SalidaDecimal: 268 204 298 309
NotaClave (oculto): 
== Form12_Mochila Cifrar Txt_cifr_descifr=268 204 298 309 Mochila=2 3 7 14 30 57 120 251 N=491 W=123
rejilla 5x16
  0: i|Letra i|Secuencia binaria i|Suma i|Calculo i
  1: 1|00110010|00110010|370 + 249 + 30|649 mod 491 = 158
  2: 2|00110110|00110110|370 + 249 + 137 + 30|786 mod 491 = 295
  3: 3|00111000|00111000|370 + 249 + 253|872 mod 491 = 381
  4: 4|00100000|00100000|370|370 mod 491 = 370
  5: 5|00110010|00110010|370 + 249 + 30|649 mod 491 = 158
  6: 6|00110000|00110000|370 + 249|619 mod 491 = 128
  7: 7|00110100|00110100|370 + 249 + 137|756 mod 491 = 265
  8: 8|00100000|00100000|370|370 mod 491 = 370
  9: 9|00110010|00110010|370 + 249 + 30|649 mod 491 = 158
  10: 10|00111001|00111001|370 + 249 + 253 + 431|1303 mod 491 = 321
  11: 11|00111000|00111000|370 + 249 + 253|872 mod 491 = 381
  12: 12|00100000|00100000|370|370 mod 491 = 370
  13: 13|00110011|00110011|370 + 249 + 30 + 431|1080 mod 491 = 098
  14: 14|00110000|00110000|370 + 249|619 mod 491 = 128
  15: 15|00111001|00111001|370 + 249 + 253 + 431|1303 mod 491 = 321
Txt_cifr_descifr: 268 204 298 309
Label3: Vector Ai 
Vect_Ai:  246 369 370 249 253 137 30 431
Label8 (oculto): 
Tit: Texto de salida:
Label6: Salida en ASCII
SalidaASCII: ž'}rž€\u{9}ržA}rb€A
SalidaDecimalText: Salida decimal
SalidaDecimal: 158 295 381 370 158 128 265 370 158 321 381 370 098 128 321
NotaClave (oculto): 
== Form12_Mochila Cifrar Txt_cifr_descifr=268204298309 Mochila=2 3 7 14 30 57 120 251 N=491 W=123
rejilla 5x13
  0: i|Letra i|Secuencia binaria i|Suma i|Calculo i
  1: 1|00110010|00110010|370 + 249 + 30|649 mod 491 = 158
  2: 2|00110110|00110110|370 + 249 + 137 + 30|786 mod 491 = 295
  3: 3|00111000|00111000|370 + 249 + 253|872 mod 491 = 381
  4: 4|00110010|00110010|370 + 249 + 30|649 mod 491 = 158
  5: 5|00110000|00110000|370 + 249|619 mod 491 = 128
  6: 6|00110100|00110100|370 + 249 + 137|756 mod 491 = 265
  7: 7|00110010|00110010|370 + 249 + 30|649 mod 491 = 158
  8: 8|00111001|00111001|370 + 249 + 253 + 431|1303 mod 491 = 321
  9: 9|00111000|00111000|370 + 249 + 253|872 mod 491 = 381
  10: 10|00110011|00110011|370 + 249 + 30 + 431|1080 mod 491 = 098
  11: 11|00110000|00110000|370 + 249|619 mod 491 = 128
  12: 12|00111001|00111001|370 + 249 + 253 + 431|1303 mod 491 = 321
Txt_cifr_descifr: 268204298309
Label3: Vector Ai 
Vect_Ai:  246 369 370 249 253 137 30 431
Label8 (oculto): 
Tit: Texto de salida:
Label6: Salida en ASCII
SalidaASCII: ž'}ž€\u{9}žA}b€A
SalidaDecimalText: Salida decimal
SalidaDecimal: 158 295 381 158 128 265 158 321 381 098 128 321
NotaClave (oculto): 
== Form12_Mochila Cifrar Txt_cifr_descifr=LUNA Mochila=1 2 4 9 20 38 75 150 300 601 N=1201 W=500
rejilla 5x5
  0: i|Letra i|Secuencia binaria i|Suma i|Calculo i
  1: 1|0100110001|0100110001|1000 + 392 + 985 + 250|2627 mod 1201 = 0225
  2: 2|0101010100|0101010100|1000 + 897 + 985 + 538|3420 mod 1201 = 1018
  3: 3|1110010000|1110010000|500 + 1000 + 799 + 985|3284 mod 1201 = 0882
  4: 4|0100000000|0100000000|1000|1000 mod 1201 = 1000
Txt_cifr_descifr: LUNA
Label3: Vector Ai 
Vect_Ai:  500 1000 799 897 392 985 269 538 1076 250
Label8 (oculto): 
Tit: Texto de salida:
Label6: Salida en ASCII
SalidaASCII: áúrè
SalidaDecimalText: Salida decimal
SalidaDecimal: 0225 1018 0882 1000
NotaClave (oculto): 
== Form12_Mochila Cifrar Txt_cifr_descifr=luna ñ Mochila=1 2 4 9 20 38 75 150 300 601 1202 2405 N=4900 W=77
rejilla 5x5
  0: i|Letra i|Secuencia binaria i|Suma i|Calculo i
  1: 1|011011000111|011011000111|154 + 308 + 1540 + 2926 + 2177 + 4354 + 3885|15344 mod 4900 = 0644
  2: 2|010101101110|010101101110|154 + 693 + 2926 + 875 + 3500 + 2177 + 4354|14679 mod 4900 = 4879
  3: 3|011000010010|011000010010|154 + 308 + 1750 + 4354|6566 mod 4900 = 1666
  4: 4|000011110001|000011110001|1540 + 2926 + 875 + 1750 + 3885|10976 mod 4900 = 1176
Txt_cifr_descifr: luna ñ
Label3: Vector Ai 
Vect_Ai:  77 154 308 693 1540 2926 875 1750 3500 2177 4354 3885
Label8 (oculto): 
Tit: Texto de salida:
Label6: Salida en ASCII
SalidaASCII: „\u{f}‚˜
SalidaDecimalText: Salida decimal
SalidaDecimal: 0644 4879 1666 1176
NotaClave: W = 77 no es primo con N = 4900 (MCD = 7).
== Form12_Mochila Cifrar Txt_cifr_descifr= Mochila=2 3 7 14 30 57 120 251 N=491 W=123
rejilla 5x1
  0: i|Letra i|Secuencia binaria i|Suma i|Calculo i
Txt_cifr_descifr: 
Label3: Vector Ai 
Vect_Ai:  246 369 370 249 253 137 30 431
Label8 (oculto): 
Tit: Texto de salida:
Label6: Salida en ASCII
SalidaASCII: 
SalidaDecimalText: Salida decimal
SalidaDecimal: 
NotaClave (oculto): 
== Form12_Mochila Cifrar Txt_cifr_descifr=LUNA Mochila= N=491 W=123
mensaje: ERROR : División por cero (la mochila no tiene elementos).
rejilla 5x2
  0: i|Letra i|Secuencia binaria i|Suma i|Calculo i
  1: ||||
Txt_cifr_descifr: LUNA
Label3: Vector Ai 
Vect_Ai: 
Label8 (oculto): 
Tit (oculto): Texto de salida:
Label6 (oculto): Salida en ASCII
SalidaASCII (oculto): 
SalidaDecimalText (oculto): Salida decimal
SalidaDecimal (oculto): SalidaDecimal
NotaClave (oculto): 
== Form12_Mochila Cifrar Txt_cifr_descifr=LUNA Mochila= 2 3 N=491 W=123
mensaje: '' no es un valor entero válido.
rejilla 5x2
  0: i|Letra i|Secuencia binaria i|Suma i|Calculo i
  1: ||||
Txt_cifr_descifr: LUNA
Label3: Vector Ai 
Vect_Ai: 
Label8 (oculto): 
Tit (oculto): Texto de salida:
Label6 (oculto): Salida en ASCII
SalidaASCII (oculto): 
SalidaDecimalText (oculto): Salida decimal
SalidaDecimal (oculto): SalidaDecimal
NotaClave (oculto): 
== Form12_Mochila Cifrar Txt_cifr_descifr=LUNA Mochila=2  3 N=491 W=123
mensaje: '' no es un valor entero válido.
rejilla 5x2
  0: i|Letra i|Secuencia binaria i|Suma i|Calculo i
  1: ||||
Txt_cifr_descifr: LUNA
Label3: Vector Ai 
Vect_Ai: 
Label8 (oculto): 
Tit (oculto): Texto de salida:
Label6 (oculto): Salida en ASCII
SalidaASCII (oculto): 
SalidaDecimalText (oculto): Salida decimal
SalidaDecimal (oculto): SalidaDecimal
NotaClave (oculto): 
== Form12_Mochila Cifrar Txt_cifr_descifr=LUNA Mochila=2 3 7 14 30 57 120 251 N=0 W=123
mensaje: ERROR : División por cero (N = 0).
rejilla 5x2
  0: i|Letra i|Secuencia binaria i|Suma i|Calculo i
  1: ||||
Txt_cifr_descifr: LUNA
Label3: Vector Ai 
Vect_Ai: 
Label8 (oculto): 
Tit (oculto): Texto de salida:
Label6 (oculto): Salida en ASCII
SalidaASCII (oculto): 
SalidaDecimalText (oculto): Salida decimal
SalidaDecimal (oculto): SalidaDecimal
NotaClave (oculto): 
== Form12_Mochila Cifrar Txt_cifr_descifr=LUNA Mochila=2 3 7 14 30 57 120 251 N=491 W=0
rejilla 5x5
  0: i|Letra i|Secuencia binaria i|Suma i|Calculo i
  1: 1|01001100|01001100|0 + 0 + 0|0 mod 491 = 000
  2: 2|01010101|01010101|0 + 0 + 0 + 0|0 mod 491 = 000
  3: 3|01001110|01001110|0 + 0 + 0 + 0|0 mod 491 = 000
  4: 4|01000001|01000001|0 + 0|0 mod 491 = 000
Txt_cifr_descifr: LUNA
Label3: Vector Ai 
Vect_Ai:  0 0 0 0 0 0 0 0
Label8 (oculto): 
Tit: Texto de salida:
Label6: Salida en ASCII
SalidaASCII: \u{0}\u{0}\u{0}\u{0}
SalidaDecimalText: Salida decimal
SalidaDecimal: 000 000 000 000
NotaClave: W = 0 no es primo con N = 491 (MCD = 491).
== Form12_Mochila Cifrar Txt_cifr_descifr=LUNA Mochila=2 3 7 14 30 57 120 251 N=491 W=x
mensaje: 'x' no es un valor entero válido.
rejilla 5x2
  0: i|Letra i|Secuencia binaria i|Suma i|Calculo i
  1: ||||
Txt_cifr_descifr: LUNA
Label3: Vector Ai 
Vect_Ai: 
Label8 (oculto): 
Tit (oculto): Texto de salida:
Label6 (oculto): Salida en ASCII
SalidaASCII (oculto): 
SalidaDecimalText (oculto): Salida decimal
SalidaDecimal (oculto): SalidaDecimal
NotaClave (oculto): 
== Form12_Mochila Cifrar Txt_cifr_descifr=LUNA Mochila=2 3 7 14 30 57 120 251 N=490 W=122
rejilla 5x5
  0: i|Letra i|Secuencia binaria i|Suma i|Calculo i
  1: 1|01001100|01001100|366 + 230 + 94|690 mod 490 = 200
  2: 2|01010101|01010101|366 + 238 + 94 + 242|940 mod 490 = 450
  3: 3|01001110|01001110|366 + 230 + 94 + 430|1120 mod 490 = 140
  4: 4|01000001|01000001|366 + 242|608 mod 490 = 118
Txt_cifr_descifr: LUNA
Label3: Vector Ai 
Vect_Ai:  244 366 364 238 230 94 430 242
Label8 (oculto): 
Tit: Texto de salida:
Label6: Salida en ASCII
SalidaASCII: ÈÂŒv
SalidaDecimalText: Salida decimal
SalidaDecimal: 200 450 140 118
NotaClave: W = 122 no es primo con N = 490 (MCD = 2).
== Form12_Mochila Cifrar Txt_cifr_descifr=268 2A4 298 Mochila=2 3 7 14 30 57 120 251 N=491 W=123
rejilla 5x12
  0: i|Letra i|Secuencia binaria i|Suma i|Calculo i
  1: 1|00110010|00110010|370 + 249 + 30|649 mod 491 = 158
  2: 2|00110110|00110110|370 + 249 + 137 + 30|786 mod 491 = 295
  3: 3|00111000|00111000|370 + 249 + 253|872 mod 491 = 381
  4: 4|00100000|00100000|370|370 mod 491 = 370
  5: 5|00110010|00110010|370 + 249 + 30|649 mod 491 = 158
  6: 6|01000001|01000001|369 + 431|800 mod 491 = 309
  7: 7|00110100|00110100|370 + 249 + 137|756 mod 491 = 265
  8: 8|00100000|00100000|370|370 mod 491 = 370
  9: 9|00110010|00110010|370 + 249 + 30|649 mod 491 = 158
  10: 10|00111001|00111001|370 + 249 + 253 + 431|1303 mod 491 = 321
  11: 11|00111000|00111000|370 + 249 + 253|872 mod 491 = 381
Txt_cifr_descifr: 268 2A4 298
Label3: Vector Ai 
Vect_Ai:  246 369 370 249 253 137 30 431
Label8 (oculto): 
Tit: Texto de salida:
Label6: Salida en ASCII
SalidaASCII: ž'}rž5\u{9}ržA}
SalidaDecimalText: Salida decimal
SalidaDecimal: 158 295 381 370 158 309 265 370 158 321 381
NotaClave (oculto): 
== Form12_Mochila Cifrar Txt_cifr_descifr=268 20 298 Mochila=2 3 7 14 30 57 120 251 N=491 W=123
rejilla 5x11
  0: i|Letra i|Secuencia binaria i|Suma i|Calculo i
  1: 1|00110010|00110010|370 + 249 + 30|649 mod 491 = 158
  2: 2|00110110|00110110|370 + 249 + 137 + 30|786 mod 491 = 295
  3: 3|00111000|00111000|370 + 249 + 253|872 mod 491 = 381
  4: 4|00100000|00100000|370|370 mod 491 = 370
  5: 5|00110010|00110010|370 + 249 + 30|649 mod 491 = 158
  6: 6|00110000|00110000|370 + 249|619 mod 491 = 128
  7: 7|00100000|00100000|370|370 mod 491 = 370
  8: 8|00110010|00110010|370 + 249 + 30|649 mod 491 = 158
  9: 9|00111001|00111001|370 + 249 + 253 + 431|1303 mod 491 = 321
  10: 10|00111000|00111000|370 + 249 + 253|872 mod 491 = 381
Txt_cifr_descifr: 268 20 298
Label3: Vector Ai 
Vect_Ai:  246 369 370 249 253 137 30 431
Label8 (oculto): 
Tit: Texto de salida:
Label6: Salida en ASCII
SalidaASCII: ž'}rž€ržA}
SalidaDecimalText: Salida decimal
SalidaDecimal: 158 295 381 370 158 128 370 158 321 381
NotaClave (oculto): 
== Form12_Mochila Cifrar Txt_cifr_descifr=999 000 001 Mochila=5 3 1 N=491 W=123
rejilla 5x31
  0: i|Letra i|Secuencia binaria i|Suma i|Calculo i
  1: 1|001|001|123|123 mod 491 = 123
  2: 2|110|110|124 + 369|493 mod 491 = 002
  3: 3|010|010|369|369 mod 491 = 369
  4: 4|011|011|369 + 123|492 mod 491 = 001
  5: 5|100|100|124|124 mod 491 = 124
  6: 6|100|100|124|124 mod 491 = 124
  7: 7|111|111|124 + 369 + 123|616 mod 491 = 125
  8: 8|001|001|123|123 mod 491 = 123
  9: 9|001|001|123|123 mod 491 = 123
  10: 10|000|000||0 mod 491 = 000
  11: 11|000|000||0 mod 491 = 000
  12: 12|011|011|369 + 123|492 mod 491 = 001
  13: 13|000|000||0 mod 491 = 000
  14: 14|000|000||0 mod 491 = 000
  15: 15|110|110|124 + 369|493 mod 491 = 002
  16: 16|000|000||0 mod 491 = 000
  17: 17|001|001|123|123 mod 491 = 123
  18: 18|100|100|124|124 mod 491 = 124
  19: 19|000|000||0 mod 491 = 000
  20: 20|010|010|369|369 mod 491 = 369
  21: 21|000|000||0 mod 491 = 000
  22: 22|000|000||0 mod 491 = 000
  23: 23|110|110|124 + 369|493 mod 491 = 002
  24: 24|000|000||0 mod 491 = 000
  25: 25|001|001|123|123 mod 491 = 123
  26: 26|100|100|124|124 mod 491 = 124
  27: 27|000|000||0 mod 491 = 000
  28: 28|011|011|369 + 123|492 mod 491 = 001
  29: 29|000|000||0 mod 491 = 000
  30: 30|100|100|124|124 mod 491 = 124
Txt_cifr_descifr: 999 000 001
Label3: Vector Ai 
Vect_Ai:  124 369 123
Label8 (oculto): 
Tit: Texto de salida:
Label6: Salida en ASCII
SalidaASCII: {\u{2}q\u{1}||}{{\u{0}\u{0}\u{1}\u{0}\u{0}\u{2}\u{0}{|\u{0}q\u{0}\u{0}\u{2}\u{0}{|\u{0}\u{1}\u{0}|
SalidaDecimalText: Salida decimal
SalidaDecimal: 123 002 369 001 124 124 125 123 123 000 000 001 000 000 002 000 123 124 000 369 000 000 002 000 123 124 000 001 000 124
NotaClave: La mochila no es supercreciente: el elemento 2 (3) no supera la suma de los anteriores (5).
== Form12_Mochila Cifrar Txt_cifr_descifr=<20000 caracteres, 6f36e7cf9d66baaf> Mochila=2 3 7 14 30 57 120 251 N=491 W=123
rejilla 5x20001
  0: i|Letra i|Secuencia binaria i|Suma i|Calculo i
  1: 1|00100000|00100000|370|370 mod 491 = 370
  2: 2|01001011|01001011|369 + 253 + 30 + 431|1083 mod 491 = 101
  3: 3|01010110|01010110|369 + 249 + 137 + 30|785 mod 491 = 294
  todas: <1172642 caracteres, 3fa11c207ba1fdd0>
Txt_cifr_descifr: <20000 caracteres, 6f36e7cf9d66baaf>
Label3: Vector Ai 
Vect_Ai:  246 369 370 249 253 137 30 431
Label8 (oculto): 
Tit: Texto de salida:
Label6: Salida en ASCII
SalidaASCII: <20000 caracteres, 7fae04b68ecaa6bf>
SalidaDecimalText: Salida decimal
SalidaDecimal: <79999 caracteres, a1d544636f3e0a93>
NotaClave (oculto): 
== Form12_Mochila Cifrar Txt_cifr_descifr=<9000 caracteres, dad95ba13eab2f4b> Mochila=2 3 7 14 30 57 120 251 N=491 W=123
rejilla 5x9001
  0: i|Letra i|Secuencia binaria i|Suma i|Calculo i
  1: 1|00110000|00110000|370 + 249|619 mod 491 = 128
  2: 2|00110111|00110111|370 + 249 + 137 + 30 + 431|1217 mod 491 = 235
  3: 3|00110100|00110100|370 + 249 + 137|756 mod 491 = 265
  todas: <529340 caracteres, 16f4ae6e06ab73f6>
Txt_cifr_descifr: <9000 caracteres, dad95ba13eab2f4b>
Label3: Vector Ai 
Vect_Ai:  246 369 370 249 253 137 30 431
Label8 (oculto): 
Tit: Texto de salida:
Label6: Salida en ASCII
SalidaASCII: <9000 caracteres, 14e02bf42a59f80b>
SalidaDecimalText: Salida decimal
SalidaDecimal: <35999 caracteres, b22cc74895999f11>
NotaClave (oculto): 
== Form12_Mochila Descifrar Txt_cifr_descifr=LUNA Mochila=2 3 7 14 30 57 120 251 N=491 W=123
mensaje: 'LUN' no es un valor entero válido.
rejilla 5x2
  0: i|Letra i|Secuencia binaria i|Suma i|Calculo i
  1: ||||
Txt_cifr_descifr: LUNA
Label3: Vector Ai 
Vect_Ai:  246 369 370 249 253 137 30 431
Label8: w^(-1) = 4
Tit (oculto): Texto de salida:
Label6 (oculto): Salida en ASCII
SalidaASCII (oculto): 
SalidaDecimalText (oculto): Salida decimal
SalidaDecimal (oculto): SalidaDecimal
NotaClave (oculto): 
== Form12_Mochila Descifrar Txt_cifr_descifr=268 204 298 309 Mochila=2 3 7 14 30 57 120 251 N=491 W=123
rejilla 5x5
  0: i|Letra i|Secuencia binaria i|Suma i|Calculo i
  1: 1|268|01001100|57 + 30 + 3 = 90|(268 * 4) mod 491 = 90
  2: 2|204|01010101|251 + 57 + 14 + 3 = 325|(204 * 4) mod 491 = 325
  3: 3|298|01001110|120 + 57 + 30 + 3 = 210|(298 * 4) mod 491 = 210
  4: 4|309|01000001|251 + 3 = 254|(309 * 4) mod 491 = 254
Txt_cifr_descifr: 268 204 298 309
Label3: Vector Ai 
Vect_Ai:  246 369 370 249 253 137 30 431
Label8: w^(-1) = 4
Tit: Texto de salida:
Label6: Salida en ASCII
SalidaASCII: LUNA
SalidaDecimalText: Salida decimal
SalidaDecimal: 076 085 078 065
NotaClave (oculto): 
== Form12_Mochila Descifrar Txt_cifr_descifr=268204298309 Mochila=2 3 7 14 30 57 120 251 N=491 W=123
rejilla 5x5
  0: i|Letra i|Secuencia binaria i|Suma i|Calculo i
  1: 1|268|01001100|57 + 30 + 3 = 90|(268 * 4) mod 491 = 90
  2: 2|204|01010101|251 + 57 + 14 + 3 = 325|(204 * 4) mod 491 = 325
  3: 3|298|01001110|120 + 57 + 30 + 3 = 210|(298 * 4) mod 491 = 210
  4: 4|309|01000001|251 + 3 = 254|(309 * 4) mod 491 = 254
Txt_cifr_descifr: 268204298309
Label3: Vector Ai 
Vect_Ai:  246 369 370 249 253 137 30 431
Label8: w^(-1) = 4
Tit: Texto de salida:
Label6: Salida en ASCII
SalidaASCII: LUNA
SalidaDecimalText: Salida decimal
SalidaDecimal: 076 085 078 065
NotaClave (oculto): 
== Form12_Mochila Descifrar Txt_cifr_descifr=LUNA Mochila=1 2 4 9 20 38 75 150 300 601 N=1201 W=500
mensaje: 'LUNA' no es un valor entero válido.
rejilla 5x2
  0: i|Letra i|Secuencia binaria i|Suma i|Calculo i
  1: ||||
Txt_cifr_descifr: LUNA
Label3: Vector Ai 
Vect_Ai:  500 1000 799 897 392 985 269 538 1076 250
Label8: w^(-1) = 478
Tit (oculto): Texto de salida:
Label6 (oculto): Salida en ASCII
SalidaASCII (oculto): 
SalidaDecimalText (oculto): Salida decimal
SalidaDecimal (oculto): SalidaDecimal
NotaClave (oculto): 
== Form12_Mochila Descifrar Txt_cifr_descifr=luna ñ Mochila=1 2 4 9 20 38 75 150 300 601 1202 2405 N=4900 W=77
mensaje: 'luna' no es un valor entero válido.
rejilla 5x2
  0: i|Letra i|Secuencia binaria i|Suma i|Calculo i
  1: ||||
Txt_cifr_descifr: luna ñ
Label3: Vector Ai 
Vect_Ai:  77 154 308 693 1540 2926 875 1750 3500 2177 4354 3885
Label8: w^(-1) = 4200
Tit (oculto): Texto de salida:
Label6 (oculto): Salida en ASCII
SalidaASCII (oculto): 
SalidaDecimalText (oculto): Salida decimal
SalidaDecimal (oculto): SalidaDecimal
NotaClave (oculto): 
== Form12_Mochila Descifrar Txt_cifr_descifr= Mochila=2 3 7 14 30 57 120 251 N=491 W=123
rejilla 5x1
  0: i|Letra i|Secuencia binaria i|Suma i|Calculo i
Txt_cifr_descifr: 
Label3: Vector Ai 
Vect_Ai:  246 369 370 249 253 137 30 431
Label8: w^(-1) = 4
Tit: Texto de salida:
Label6: Salida en ASCII
SalidaASCII: 
SalidaDecimalText: Salida decimal
SalidaDecimal: 
NotaClave (oculto): 
== Form12_Mochila Descifrar Txt_cifr_descifr=LUNA Mochila= N=491 W=123
mensaje: 'LUN' no es un valor entero válido.
rejilla 5x2
  0: i|Letra i|Secuencia binaria i|Suma i|Calculo i
  1: ||||
Txt_cifr_descifr: LUNA
Label3: Vector Ai 
Vect_Ai: 
Label8: w^(-1) = 4
Tit (oculto): Texto de salida:
Label6 (oculto): Salida en ASCII
SalidaASCII (oculto): 
SalidaDecimalText (oculto): Salida decimal
SalidaDecimal (oculto): SalidaDecimal
NotaClave (oculto): 
== Form12_Mochila Descifrar Txt_cifr_descifr=LUNA Mochila= 2 3 N=491 W=123
mensaje: '' no es un valor entero válido.
rejilla 5x2
  0: i|Letra i|Secuencia binaria i|Suma i|Calculo i
  1: ||||
Txt_cifr_descifr: LUNA
Label3: Vector Ai 
Vect_Ai: 
Label8: w^(-1) = 4
Tit (oculto): Texto de salida:
Label6 (oculto): Salida en ASCII
SalidaASCII (oculto): 
SalidaDecimalText (oculto): Salida decimal
SalidaDecimal (oculto): SalidaDecimal
NotaClave (oculto): 
== Form12_Mochila Descifrar Txt_cifr_descifr=LUNA Mochila=2  3 N=491 W=123
mensaje: '' no es un valor entero válido.
rejilla 5x2
  0: i|Letra i|Secuencia binaria i|Suma i|Calculo i
  1: ||||
Txt_cifr_descifr: LUNA
Label3: Vector Ai 
Vect_Ai: 
Label8: w^(-1) = 4
Tit (oculto): Texto de salida:
Label6 (oculto): Salida en ASCII
SalidaASCII (oculto): 
SalidaDecimalText (oculto): Salida decimal
SalidaDecimal (oculto): SalidaDecimal
NotaClave (oculto): 
== Form12_Mochila Descifrar Txt_cifr_descifr=LUNA Mochila=2 3 7 14 30 57 120 251 N=0 W=123
mensaje: ERROR : División por cero (N = 0).
rejilla 5x2
  0: i|Letra i|Secuencia binaria i|Suma i|Calculo i
  1: ||||
Txt_cifr_descifr: LUNA
Label3: Vector Ai 
Vect_Ai: 
Label8: w^(-1) = 0
Tit (oculto): Texto de salida:
Label6 (oculto): Salida en ASCII
SalidaASCII (oculto): 
SalidaDecimalText (oculto): Salida decimal
SalidaDecimal (oculto): SalidaDecimal
NotaClave (oculto): 
== Form12_Mochila Descifrar Txt_cifr_descifr=LUNA Mochila=2 3 7 14 30 57 120 251 N=491 W=0
mensaje: ERROR : División por cero: 0 no tiene inverso módulo 491.
rejilla 5x2
  0: i|Letra i|Secuencia binaria i|Suma i|Calculo i
  1: ||||
Txt_cifr_descifr: LUNA
Label3: Vector Ai 
Vect_Ai: 
Label8: 
Tit (oculto): Texto de salida:
Label6 (oculto): Salida en ASCII
SalidaASCII (oculto): 
SalidaDecimalText (oculto): Salida decimal
SalidaDecimal (oculto): SalidaDecimal
NotaClave (oculto): 
== Form12_Mochila Descifrar Txt_cifr_descifr=LUNA Mochila=2 3 7 14 30 57 120 251 N=491 W=x
mensaje: 'x' no es un valor entero válido.
rejilla 5x2
  0: i|Letra i|Secuencia binaria i|Suma i|Calculo i
  1: ||||
Txt_cifr_descifr: LUNA
Label3: Vector Ai 
Vect_Ai: 
Label8: 
Tit (oculto): Texto de salida:
Label6 (oculto): Salida en ASCII
SalidaASCII (oculto): 
SalidaDecimalText (oculto): Salida decimal
SalidaDecimal (oculto): SalidaDecimal
NotaClave (oculto): 
== Form12_Mochila Descifrar Txt_cifr_descifr=LUNA Mochila=2 3 7 14 30 57 120 251 N=490 W=122
mensaje: 'LUN' no es un valor entero válido.
rejilla 5x2
  0: i|Letra i|Secuencia binaria i|Suma i|Calculo i
  1: ||||
Txt_cifr_descifr: LUNA
Label3: Vector Ai 
Vect_Ai:  244 366 364 238 230 94 430 242
Label8: w^(-1) = 245
Tit (oculto): Texto de salida:
Label6 (oculto): Salida en ASCII
SalidaASCII (oculto): 
SalidaDecimalText (oculto): Salida decimal
SalidaDecimal (oculto): SalidaDecimal
NotaClave (oculto): 
== Form12_Mochila Descifrar Txt_cifr_descifr=268 2A4 298 Mochila=2 3 7 14 30 57 120 251 N=491 W=123
mensaje: '2A4' no es un valor entero válido.
rejilla 5x3
  0: i|Letra i|Secuencia binaria i|Suma i|Calculo i
  1: 1|268|01001100|57 + 30 + 3 = 90|(268 * 4) mod 491 = 90
  2: ||||
Txt_cifr_descifr: 268 2A4 298
Label3: Vector Ai 
Vect_Ai:  246 369 370 249 253 137 30 431
Label8: w^(-1) = 4
Tit (oculto): Texto de salida:
Label6 (oculto): Salida en ASCII
SalidaASCII (oculto): 
SalidaDecimalText (oculto): Salida decimal
SalidaDecimal (oculto): SalidaDecimal
NotaClave (oculto): 
== Form12_Mochila Descifrar Txt_cifr_descifr=268 20 298 Mochila=2 3 7 14 30 57 120 251 N=491 W=123
mensaje: '20 ' no es un valor entero válido.
rejilla 5x3
  0: i|Letra i|Secuencia binaria i|Suma i|Calculo i
  1: 1|268|01001100|57 + 30 + 3 = 90|(268 * 4) mod 491 = 90
  2: ||||
Txt_cifr_descifr: 268 20 298
Label3: Vector Ai 
Vect_Ai:  246 369 370 249 253 137 30 431
Label8: w^(-1) = 4
Tit (oculto): Texto de salida:
Label6 (oculto): Salida en ASCII
SalidaASCII (oculto): 
SalidaDecimalText (oculto): Salida decimal
SalidaDecimal (oculto): SalidaDecimal
NotaClave (oculto): 
== Form12_Mochila Descifrar Txt_cifr_descifr=999 000 001 Mochila=5 3 1 N=491 W=123
rejilla 5x4
  0: i|Letra i|Secuencia binaria i|Suma i|Calculo i
  1: 1|999|111|1 + 3 + 5 + |(999 * 4) mod 491 = 68
  2: 2|000|000||(000 * 4) mod 491 = 0
  3: 3|001|011|1 + 3 = 4|(001 * 4) mod 491 = 4
Txt_cifr_descifr: 999 000 001
Label3: Vector Ai 
Vect_Ai:  124 369 123
Label8: w^(-1) = 4
Tit: Texto de salida:
Label6: Salida en ASCII
SalidaASCII: á\u{1}
SalidaDecimalText: Salida decimal
SalidaDecimal: 225 001
NotaClave: La mochila no es supercreciente: el elemento 2 (3) no supera la suma de los anteriores (5).
== Form12_Mochila Descifrar Txt_cifr_descifr=<20000 caracteres, 6f36e7cf9d66baaf> Mochila=2 3 7 14 30 57 120 251 N=491 W=123
mensaje: ' KV' no es un valor entero válido.
rejilla 5x2
  0: i|Letra i|Secuencia binaria i|Suma i|Calculo i
  1: ||||
Txt_cifr_descifr: <20000 caracteres, 6f36e7cf9d66baaf>
Label3: Vector Ai 
Vect_Ai:  246 369 370 249 253 137 30 431
Label8: w^(-1) = 4
Tit (oculto): Texto de salida:
Label6 (oculto): Salida en ASCII
SalidaASCII (oculto): 
SalidaDecimalText (oculto): Salida decimal
SalidaDecimal (oculto): SalidaDecimal
NotaClave (oculto): 
== Form12_Mochila Descifrar Txt_cifr_descifr=<9000 caracteres, dad95ba13eab2f4b> Mochila=2 3 7 14 30 57 120 251 N=491 W=123
rejilla 5x3001
  0: i|Letra i|Secuencia binaria i|Suma i|Calculo i
  1: 1|074|00011001|251 + 30 + 14 + |(074 * 4) mod 491 = 296
  2: 2|296|01110110|120 + 57 + 14 + 7 + 3 + |(296 * 4) mod 491 = 202
  3: 3|418|00110110|120 + 57 + 14 + 7 + |(418 * 4) mod 491 = 199
  todas: <184340 caracteres, 9f5c7b15842f8ee0>
Txt_cifr_descifr: <9000 caracteres, dad95ba13eab2f4b>
Label3: Vector Ai 
Vect_Ai:  246 369 370 249 253 137 30 431
Label8: w^(-1) = 4
Tit: Texto de salida:
Label6: Salida en ASCII
SalidaASCII: <3000 caracteres, a8d8a2b9764dc3>
SalidaDecimalText: Salida decimal
SalidaDecimal: <11999 caracteres, cdf5d68380f1a261>
NotaClave (oculto): 
== Form10_Diffie Calcular A=4 P=13 Xi=3 Xj=5
AtoB: A ->   4^3(mod 13) = 12          Clave A  :  4^(3*5) (mod 13) = 12
BtoA: B ->   4^5(mod 13) = 10          Clave B  :  4^(5*3) (mod 13) = 12
NotaClave (oculto): 
== Form10_Diffie Calcular A=5 P=23 Xi=6 Xj=15
AtoB: A ->   5^6(mod 23) = 8          Clave A  :  5^(6*15) (mod 23) = 2
BtoA: B ->   5^15(mod 23) = 19          Clave B  :  5^(15*6) (mod 23) = 2
NotaClave (oculto): 
== Form10_Diffie Calcular A=2 P=2147483647 Xi=1234567 Xj=7654321
AtoB: A ->   2^1234567(mod 2147483647) = 8388608          Clave A  :  2^(1234567*7654321) (mod 2147483647) = 2048
BtoA: B ->   2^7654321(mod 2147483647) = 262144          Clave B  :  2^(7654321*1234567) (mod 2147483647) = 2048
NotaClave (oculto): 
== Form10_Diffie Calcular A=4 P=13 Xi=0 Xj=0
AtoB: A ->   4^0(mod 13) = 1          Clave A  :  4^(0*0) (mod 13) = 1
BtoA: B ->   4^0(mod 13) = 1          Clave B  :  4^(0*0) (mod 13) = 1
NotaClave (oculto): 
== Form10_Diffie Calcular A=4 P=0 Xi=0 Xj=0
AtoB: A ->   4^0(mod 0) = 1          Clave A  :  4^(0*0) (mod 0) = 1
BtoA: B ->   4^0(mod 0) = 1          Clave B  :  4^(0*0) (mod 0) = 1
NotaClave: P = 0 no es primo.
== Form10_Diffie Calcular A=4 P=0 Xi=1 Xj=0
mensaje: ERROR : División por cero (P = 0).
AtoB: AtoB
BtoA: BtoA
NotaClave (oculto): 
== Form10_Diffie Calcular A= +4 P=$D Xi=3 Xj=5
AtoB: A ->   4^3(mod 13) = 12          Clave A  :  4^(3*5) (mod 13) = 12
BtoA: B ->   4^5(mod 13) = 10          Clave B  :  4^(5*3) (mod 13) = 12
NotaClave (oculto): 
== Form10_Diffie Calcular A=-2 P=7 Xi=3 Xj=1
AtoB: A ->   -2^3(mod 7) = -1          Clave A  :  -2^(3*1) (mod 7) = -1
BtoA: B ->   -2^1(mod 7) = -2          Clave B  :  -2^(1*3) (mod 7) = -1
NotaClave (oculto): 
== Form10_Diffie Calcular A=4 P=15 Xi=3 Xj=5
AtoB: A ->   4^3(mod 15) = 4          Clave A  :  4^(3*5) (mod 15) = 4
BtoA: B ->   4^5(mod 15) = 4          Clave B  :  4^(5*3) (mod 15) = 4
NotaClave: P = 15 no es primo.
== Form10_Diffie Calcular A=4 P=13 Xi=-1 Xj=5
mensaje: ERROR : El exponente Xi no puede ser negativo.
AtoB: AtoB
BtoA: BtoA
NotaClave (oculto): 
== Form10_Diffie Calcular A=4 P=13 Xi=x Xj=5
mensaje: 'x' no es un valor entero válido.
AtoB: AtoB
BtoA: BtoA
NotaClave (oculto): 
== Form10_Diffie Calcular A=4 P=13 Xi=65536 Xj=65536
AtoB: A ->   4^65536(mod 13) = 9          Clave A  :  4^(65536*65536) (mod 13) = 9
BtoA: B ->   4^65536(mod 13) = 9          Clave B  :  4^(65536*65536) (mod 13) = 9
NotaClave (oculto): 
== Form10b_Elgamal Cifrar M_o_C=30 A=7 P=71 ka=3 kb=5
K_txt: Kb = 7^5 (mod 71) = 51
Q_txt: Q = 51^3 (mod 71) = 23
CM_txt: C = (23*30) mod 71 = 51
NotaClave (oculto): 
== Form10b_Elgamal Cifrar M_o_C=100 A=7 P=71 ka=3 kb=5
K_txt: Kb = 7^5 (mod 71) = 51
Q_txt: Q = 51^3 (mod 71) = 23
CM_txt: C = (23*100) mod 71 = 28
NotaClave: M = 100 no es menor que P = 71: al descifrar se obtiene M mod P = 29.
== Form10b_Elgamal Cifrar M_o_C=30 A=7 P=71 ka=0 kb=5
K_txt: Kb = 7^5 (mod 71) = 51
Q_txt: Q = 51^0 (mod 71) = 1
CM_txt: C = (1*30) mod 71 = 30
NotaClave (oculto): 
== Form10b_Elgamal Cifrar M_o_C=30 A=71 P=71 ka=3 kb=5
K_txt: Kb = 71^5 (mod 71) = 0
Q_txt: Q = 0^3 (mod 71) = 0
CM_txt: C = (0*30) mod 71 = 0
NotaClave (oculto): 
== Form10b_Elgamal Cifrar M_o_C=30 A=7 P=0 ka=3 kb=5
mensaje: ERROR : División por cero (P = 0).
K_txt: K_txt
Q_txt: Q_txt
CM_txt: CM_txt
NotaClave (oculto): 
== Form10b_Elgamal Cifrar M_o_C=30 A=7 P=72 ka=3 kb=5
K_txt: Kb = 7^5 (mod 72) = 31
Q_txt: Q = 31^3 (mod 72) = 55
CM_txt: C = (55*30) mod 72 = 66
NotaClave: P = 72 no es primo.
== Form10b_Elgamal Cifrar M_o_C=x A=7 P=71 ka=3 kb=5
mensaje: 'x' no es un valor entero válido.
K_txt: K_txt
Q_txt: Q_txt
CM_txt: CM_txt
NotaClave (oculto): 
== Form10b_Elgamal Cifrar M_o_C=30 A=7 P=71 ka=-3 kb=5
mensaje: ERROR : El exponente ka no puede ser negativo.
K_txt: K_txt
Q_txt: Q_txt
CM_txt: CM_txt
NotaClave (oculto): 
== Form10b_Elgamal Cifrar M_o_C=2000000000 A=1999999999 P=2147483647 ka=123456 kb=654321
K_txt: Kb = 1999999999^654321 (mod 2147483647) = 296794962
Q_txt: Q = 296794962^123456 (mod 2147483647) = 1900817654
CM_txt: C = (1900817654*2000000000) mod 2147483647 = 477132376
NotaClave (oculto): 
== Form10b_Elgamal Descifrar M_o_C=30 A=7 P=71 ka=3 kb=5
K_txt: Ka = 7^3 (mod 71) = 59
Q_txt: Q = 59^5 (mod 71) = 23        Q^(-1) = 23^(-1) (mod 71) = 34
CM_txt: M = (34*30) mod 71 = 26
NotaClave (oculto): 
== Form10b_Elgamal Descifrar M_o_C=100 A=7 P=71 ka=3 kb=5
K_txt: Ka = 7^3 (mod 71) = 59
Q_txt: Q = 59^5 (mod 71) = 23        Q^(-1) = 23^(-1) (mod 71) = 34
CM_txt: M = (34*100) mod 71 = 63
NotaClave (oculto): 
== Form10b_Elgamal Descifrar M_o_C=30 A=7 P=71 ka=0 kb=5
K_txt: Ka = 7^0 (mod 71) = 1
Q_txt: Q = 1^5 (mod 71) = 1        Q^(-1) = 1^(-1) (mod 71) = 1
CM_txt: M = (1*30) mod 71 = 30
NotaClave (oculto): 
== Form10b_Elgamal Descifrar M_o_C=30 A=71 P=71 ka=3 kb=5
mensaje: ERROR : División por cero al calcular el inverso de 0 módulo 71.
K_txt: K_txt
Q_txt: Q_txt
CM_txt: CM_txt
NotaClave (oculto): 
== Form10b_Elgamal Descifrar M_o_C=30 A=7 P=0 ka=3 kb=5
mensaje: ERROR : División por cero (P = 0).
K_txt: K_txt
Q_txt: Q_txt
CM_txt: CM_txt
NotaClave (oculto): 
== Form10b_Elgamal Descifrar M_o_C=30 A=7 P=72 ka=3 kb=5
K_txt: Ka = 7^3 (mod 72) = 55
Q_txt: Q = 55^5 (mod 72) = 55        Q^(-1) = 55^(-1) (mod 72) = 55
CM_txt: M = (55*30) mod 72 = 66
NotaClave: P = 72 no es primo.
== Form10b_Elgamal Descifrar M_o_C=x A=7 P=71 ka=3 kb=5
mensaje: 'x' no es un valor entero válido.
K_txt: K_txt
Q_txt: Q_txt
CM_txt: CM_txt
NotaClave (oculto): 
== Form10b_Elgamal Descifrar M_o_C=30 A=7 P=71 ka=-3 kb=5
mensaje: ERROR : El exponente ka no puede ser negativo.
K_txt: K_txt
Q_txt: Q_txt
CM_txt: CM_txt
NotaClave (oculto): 
== Form10b_Elgamal Descifrar M_o_C=2000000000 A=1999999999 P=2147483647 ka=123456 kb=654321
K_txt: Ka = 1999999999^123456 (mod 2147483647) = 1011250863
Q_txt: Q = 1011250863^654321 (mod 2147483647) = 1900817654        Q^(-1) = 1900817654^(-1) (mod 2147483647) = 1485261305
CM_txt: M = (1485261305*2000000000) mod 2147483647 = 415484199
NotaClave (oculto): 
)dorados";
