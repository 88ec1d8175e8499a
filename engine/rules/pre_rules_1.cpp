// The first pre-rule table, run over the words of a sentence: set phrases, words of two
// classes, numbers and ordinals, names, verb-object senses and the question rows.
#include "engine/rules/rule_tables.h"

namespace pexora {

// clang-format off
const pattern_rule pre_rules_1[] = {
    {"`o`~[-*]", ";", 0},  // 1
    {"+H", "&", 0},  // 2
    {"`head on`*", "D", 0},  // 3
    {"UBX", "@ X", 0},  // 4
    {"UY_", "D", 0},  // 5
    {"TV", "@N", 0},  // 6
    {"P[euV]XPV", "@@f", 0},  // 7
    {"xYV", "@f", 0},  // 8
    {"SXZ*", "@@N", 0},  // 9
    {"[NR]NVP", "@VG", 0},  // 10
    {"`has`<KkDd>Z", "@$N", 0},  // 11
    {"`there`X[IHSTAN]", "d", 0},  // 12
    {"`there`X[VugG][PQSs]", "d@N", 0},  // 13
    {"`there``are`", "dI", 0},  // 14
    {"`what``means`", "@X", 0},  // 15
    {"[NR]XI", "@YI", 0},  // 16
    {"U<Ddf>\x83", "D", 0},  // 17
    {"*Zu*", nullptr, 11},  // 18
    {"[TSIO]<A,'\">e", "@$N", 0},  // 19
    {"[OM]E", "@N", 0},  // 20
    {"[EVeuv]<TA>ZZ", "@$AN", 0},  // 21
    {"[OMRS][VvzZ][XxYUVh]", "@N", 0},  // 22
    {"[OMRS]`arms`", "@N", 0},  // 23
    {"[TSIO]eN", "@AN", 0},  // 24
    {"RZ*", "@V", 0},  // 25
    {"(#)", "{#}", 0},  // 26
    {"*#ET", "@@V", 0},  // 27
    {"*[sS]Z[BxXVUXY]", "@ON", 0},  // 28
    {"*`even``as`", "*Jw", 0},  // 29
    {"*`long`N", "*A", 0},  // 30
    {"*~<UVXY>ZT", "*$V", 0},  // 31
    {"*<dD,>`during`<$>,", "@$P$j", 0},  // 32
    {"*<dD,>`since`~<(>,", "@$J$j", 0},  // 33
    {"*<dD,>B<dD>[VZ]<$>,", "*$B$V$j", 0},  // 34
    {"*<dD,>B<dD>Y<$>,", "*$B$Y$j", 0},  // 35
    {"*<dD,>j<$>,~C", "*$J$;", 0},  // 36
    {"*<KkDd>`be``welcome`", "*$Vv", 0},  // 37
    {"*<KkDd>`be`E", "*$Vv", 0},  // 38
    {"*<KkDd>`do`YE", "*$Vvv", 0},  // 39
    {"*B[ue]", "@@V", 0},  // 40
    {"`well`*", "D", 0},  // 41
    {"`abrupt``turn`", "M", 0},  // 42
    {"`abscond`P", "F", 0},  // 43
    {"`abstract``of`", "F", 0},  // 44
    {"`abstract`N", "M", 0},  // 45
    {"`pass`<TA>`act`", "@$M", 0},  // 46
    {"`passed`<TA>`act`", "@$M", 0},  // 47
    {"`law``act`", "@M", 0},  // 48
    {"`adherent``of`", "F", 0},  // 49
    {"`fish`<PTA>`pike`", "@$C", 0},  // 50
    {"`admit``that`", "S", 0},  // 51
    {"`admitted``that`", "S", 0},  // 52
    {"`allot`<dIA>`time`", "F", 0},  // 53
    {"`archer``shot`", "F", 0},  // 54
    {"`articulate``that`", "S", 0},  // 55
    {"`ask`<POM>`leave`", "@$C", 0},  // 56
    {"[OM]`artifice`", "@F", 0},  // 57
    {"[OM]`attire`", "@F", 0},  // 58
    {"[OM]`ascendant`", "@M", 0},  // 59
    {"[OM]`aspect`", "@F", 0},  // 60
    {"[OM]`attachment``to`", "@F", 0},  // 61
    {"[OM]`attendance`", "@F", 0},  // 62
    {"[OM]`background`", "@F", 0},  // 63
    {"XT`barrier``to`", "@@O)", 0},  // 64
    {"[OM]`basque`", "@F", 0},  // 65
    {"`batter``with`", "C", 0},  // 66
    {"`battered``with`", "M", 0},  // 67
    {"[OM]`bearing`", "@F", 0},  // 68
    {"[OM]`beat`", "@C", 0},  // 69
    {"[OM]`bent`", "@O", 0},  // 70
    {"`better`V", "M", 0},  // 71
    {"`wear`<OMT>`bib`", "@$M", 0},  // 72
    {"[OM]`bid`", "@M", 0},  // 73
    {"`bid`[OM]", "C", 0},  // 74
    {"[OM]`blessing`", "@F", 0},  // 75
    {"[OMN]`blot`", "@M", 0},  // 76
    {"[OM]`career`", "@C", 0},  // 77
    {"`eat`<TISA>`carp`", "@$C", 0},  // 78
    {"`catch`<TISA>`carp`", "@$C", 0},  // 79
    {"`caught`<TISA>`carp`", "@$C", 0},  // 80
    {"[OMN]`charm`", "@F", 0},  // 81
    {"`cherish`[OM]", "F", 0},  // 82
    {"`eat`<TISA>`chips`", "@$F", 0},  // 83
    {"`clout`[OM]", "C", 0},  // 84
    {"`compromise`[OM]", "C", 0},  // 85
    {"`confine`M", "C", 0},  // 86
    {"`confined`M", "C", 0},  // 87
    {"`consult`[OM]", "F", 0},  // 88
    {"`consulted`[OM]", "M", 0},  // 89
    {"[OM]`contender`", "@F", 0},  // 90
    {"`credit`[OM]", "M", 0},  // 91
    {"`with`[TSA]`crook`", "@@S", 0},  // 92
    {"[ONR]<XT>`crook`", "@$C", 0},  // 93
    {"R<XDd>`boring`*", "@$M", 0},  // 94
    {"`crooks``like`[OM]", "C", 0},  // 95
    {"`dabbed`[OM]", "C", 0},  // 96
    {"`dear``price`", "F", 0},  // 97
    {"`dear``prices`", "F", 0},  // 98
    {"`living`<X>`dear`", "@$F", 0},  // 99
    {"[OM]`debate`", "@M", 0},  // 100
    {"[TS]`debate`", "@S", 0},  // 101
    {"`decline`[OM]", "S", 0},  // 102
    {"`declined`[OM]", "S", 0},  // 103
    {"`degrade`[OM]", "F", 0},  // 104
    {"`degraded`[OM]", "M", 0},  // 105
    {"`defeated`[OM]", "C", 0},  // 106
    {"`defied`[OM]", "F", 0},  // 107
    {"`defy`[OM]", "F", 0},  // 108
    {"`denunciate`[OM]", "M", 0},  // 109
    {"`its``designation`", "@F", 0},  // 110
    {"[OM]`diet`", "@C", 0},  // 111
    {"`discharge`[OM]", "Y", 0},  // 112
    {"`discharged`[OM]", "Y", 0},  // 113
    {"`disfavour`[OM]", "C", 0},  // 114
    {"`disfavoured`[OM]", "C", 0},  // 115
    {"`dismiss`[OM]", "F", 0},  // 116
    {"`dismissed`[OM]", "M", 0},  // 117
    {"[OM]`duty`", "@S", 0},  // 118
    {"`execute`[OM]", "F", 0},  // 119
    {"`exhaust`M", "C", 0},  // 120
    {"R<X>`exhausted`", "@$F", 0},  // 121
    {"`expel`[OM]", "F", 0},  // 122
    {"[OM]`exploits`", "@C", 0},  // 123
    {"`face`d", "C", 0},  // 124
    {"`faces`d", "C", 0},  // 125
    {"`face`A", "M", 0},  // 126
    {"`faces`A", "M", 0},  // 127
    {"[OM]`faculty`", "@F", 0},  // 128
    {"`fire`[OM]", "S", 0},  // 129
    {"`fired`[OM]", "S", 0},  // 130
    {"[OM]`flame`", "@C", 0},  // 131
    {"`flap`[OM]", "C", 0},  // 132
    {"`flapped`[OM]", "C", 0},  // 133
    {"`live`<PT>`flat`", "@$F", 0},  // 134
    {"[OM]`flat`", "@F", 0},  // 135
    {"[OM]`flaw`", "@C", 0},  // 136
    {"[OM]`flaws`", "@C", 0},  // 137
    {"[OM]`forward`", "@C", 0},  // 138
    {"`fight`<PT>`front`", "@$F", 0},  // 139
    {"`fought`<PT>`front`", "@$F", 0},  // 140
    {"[OM]`fume`", "@C", 0},  // 141
    {"[OM]`gag`", "@C", 0},  // 142
    {"`gnaw`[OM]", "M", 0},  // 143
    {"`gnawed`[OM]", "M", 0},  // 144
    {"`gnaws`[OM]", "M", 0},  // 145
    {"[OM]`greatness`", "@F", 0},  // 146
    {"`drive`<PT>`growler`", "@$F", 0},  // 147
    {"`catch`<T>`growler`", "@$M", 0},  // 148
    {"`caught`<T>`growler`", "@$M", 0},  // 149
    {"A`hazard`", "@C", 0},  // 150
    {"`hip`[OM]", "C", 0},  // 151
    {"`iron`<TOM>`relationship`", "S", 0},  // 152
    {"R<X>`livid`", "@$F", 0},  // 153
    {"[OM]`living`", "@F", 0},  // 154
    {"`lock up`[OM]", "F", 0},  // 155
    {"R<X>`locked up`", "@$M", 0},  // 156
    {"R<XT>`loon`", "@$C", 0},  // 157
    {"`sing`<TA>`march`", "@$C", 0},  // 158
    {"`sang`<TA>`march`", "@$C", 0},  // 159
    {"`sung`<TA>`march`", "@$C", 0},  // 160
    {"[OM]`mien`", "@F", 0},  // 161
    {"`muddle`[OM]", "C", 0},  // 162
    {"`mum`*", "D", 0},  // 163
    {"`nip`[OM]", "C", 0},  // 164
    {"`nourish`[OM]", "F", 0},  // 165
    {"[OM]`patter`", "@M", 0},  // 166
    {"R<d>`persist`", "@$F", 0},  // 167
    {"`he`<d>`persists`", "@$F", 0},  // 168
    {"[OM]`persuasion`", "@F", 0},  // 169
    {"`wound`<XxVEeu>`pestering`", "@$M", 0},  // 170
    {"`pester`[OM]", "S", 0},  // 171
    {"`pestered`[OM]", "S", 0},  // 172
    {"[OM]`pluck`", "@C", 0},  // 173
    {"[OM]`plume`", "@C", 0},  // 174
    {"[OM]`potential`", "@F", 0},  // 175
    {"[OM]`proposition`", "@M", 0},  // 176
    {"[OM]`prospects`", "@C", 0},  // 177
    {"`punch`[OM]", "C", 0},  // 178
    {"H`ranks`", "@M", 0},  // 179
    {"[OM]`recess`", "@M", 0},  // 180
    {"[OM]`recovery`", "@F", 0},  // 181
    {"`shadow`[OM]", "C", 0},  // 182
    {"`shadowed`[OM]", "C", 0},  // 183
    {"`shadows`[OM]", "C", 0},  // 184
    {"`spot`[OM]", "M", 0},  // 185
    {"`stand`[OM]", "C", 0},  // 186
    {"`strike`[OM]", "C", 0},  // 187
    {"R<X>`stupe`", "@$M", 0},  // 188
    {"[OM]<Aa>`suit`", "@$M", 0},  // 189
    {"[OM]`support`", "@C", 0},  // 190
    {"`touch`[OM]", "C", 0},  // 191
    {"`turned down`[OM]", "M", 0},  // 192
    {"R<X>`upright`", "@$S", 0},  // 193
    {"[OM]`venture`", "@M", 0},  // 194
    {"[OM]`wage`", "@S", 0},  // 195
    {"[OM]`wages`", "@S", 0},  // 196
    {"`drink`<TSOA>`wallop`", "@$C", 0},  // 197
    {"`drank`<TSOA>`wallop`", "@$C", 0},  // 198
    {"`wear`<TSOA>`charm`", "@$C", 0},  // 199
    {"`wears`<TSOA>`charm`", "@$C", 0},  // 200
    {"T<dA>`yanks`", "@$C", 0},  // 201
    {"`hail`[OM]", "M", 0},  // 202
    {"*p~<VXY>,", "@P$j", 0},  // 203
    {"*p<$>,", "@J$j", 0},  // 204
    {"*pG,", "@PNj", 0},  // 205
    {"*QZ[XU]", "@@N", 0},  // 206
    {"*Sup", "@@V", 0},  // 207
    {"*y~<VXY>,C", "@@$j", 0},  // 208
    {"*Z:", "*N", 0},  // 209
    {"*Z[RSs]*", "*VM", 0},  // 210
    {"*Z<,CZ>M", "*V", 0},  // 211
    {"*Ze", "*N", 0},  // 212
    {"*ZE`by`", "*N", 0},  // 213
    {"*ZE`with`", "*N", 0},  // 214
    {"*ZP", "@V", 0},  // 215
    {"*ZZP", "*V", 0},  // 216
    {",`please`[,\"]", "@d", 0},  // 217
    {"[BXYxU][Zz][TP]", "@V", 0},  // 218
    {"[CB]V<TNN>Z*", "@@$N", 0},  // 219
    {"[EG]<M>`close`", ".$A", 0},  // 220
    {"[IHO]PMZ", ".PMV", 0},  // 221
    {"[PB][TS]N[Zz]*", "@@@N", 0},  // 222
    {"[PT]H/H/HN", "@-----", 0},  // 223
    {"[PT]H/HN", "@---", 0},  // 224
    {"[PT]z[PT]", "@N", 0},  // 225
    {"[PTOSA]`fell`", "@N", 0},  // 226
    {"[RL]`like`[TNSOAMm]", "@V", 0},  // 227
    {"[RN]`like`S`others`", "@GSN", 0},  // 228
    {"[SH]NZ", "@NV", 0},  // 229
    {"[sZ]`of`", "N", 0},  // 230
    {"[TA]<w>Z", ".$N", 0},  // 231
    {"[VE][MR]`steady`", ".MA", 0},  // 232
    {"[Ve]`bankrupt`", "@A", 0},  // 233
    {"[VeEh]`bust`", "@A", 0},  // 234
    {"[XY]<dD>`further`[*Eue]", ".$D", 0},  // 235
    {"[XYG]TNZ*", "@@@N", 0},  // 236
    {"[XYx]d[=QxXYVUBb*]", ".A", 0},  // 237
    {"[YUXx]`fell`", "@V", 0},  // 238
    {"\"[ue]<w>", "@V", 0},  // 239
    {"`1`[AON]", "O", 0},  // 240
    {"`a`NZ[PXxU]", "@AN", 0},  // 241
    {"`as``well`[*J,Cp]", "dw", 0},  // 242
    {"`besides`[,C*p]", "d", 0},  // 243
    {"`last`N", "A", 16},  // 244
    {"`like`[bB]", "V", 0},  // 245
    {"`like`R<Dd>U", "JR$U", 0},  // 246
    {"`like`R<Dd>X", "JR$X", 0},  // 247
    {"`please`*", "d", 0},  // 248
    {"`of`TNZ", "@@@N", 0},  // 249
    {"`please`V", "d", 0},  // 250
    {"`still`[*UVXYEue]", "d", 0},  // 251
    {"`then``like`", "CV", 0},  // 252
    {"`these`ZZ", "@@V", 0},  // 253
    {"`this`ZZ", "@@V", 0},  // 254
    {"`where`ZP", "@N", 0},  // 255
    {"~UO<w>Z", ".$N", 0},  // 256
    {"B`like`", "@V", 0},  // 257
    {"b<Ddf>Z", "@$V", 0},  // 258
    {"Be", "@V", 0},  // 259
    {"BeT", "@V", 0},  // 260
    {"BZ`of`", "@V", 0},  // 261
    {"BZZ[PTS]", "@VN", 0},  // 262
    {"Ce[TS]", "@V", 0},  // 263
    {"de", "@V", 0},  // 264
    {"Z*", "N", 0},  // 265
    {"dZ[CN]", "@V", 0},  // 266
    {"H`day`N", "-", 0},  // 267
    {"H-`d`", "Aww", 0},  // 268
    {"H-`nd`", "Aww", 0},  // 269
    {"#N", "A", 0},  // 270
    {"H-`st`", "Aww", 0},  // 271
    {"H-`th`", "Aww", 0},  // 272
    {"IwZ", "@@N", 0},  // 273
    {"IZZ[JPTS]", "@NV", 0},  // 274
    {"MZ", "@V", 0},  // 275
    {"N<d>Z[dEFe]", "@$V", 0},  // 276
    {"NzTN", "@V", 0},  // 277
    {"o`please`", "@d", 0},  // 278
    {"R`make`[Ze]", "@V", 0},  // 279
    {"R<d>Z", "@$V", 0},  // 280
    {"Ru", "@V", 0},  // 281
    {"Rw`like`", "@@V", 0},  // 282
    {"RZ[dPTKk]", "@V", 0},  // 283
    {"RZ[Ee]", "@V", 0},  // 284
    {"SZ[SN]", "@V", 0},  // 285
    {"sZP", "@V", 0},  // 286
    {"sZTNN", "@N", 0},  // 287
    {"T`free`Z", "@@N", 0},  // 288
    {"T<H%D,>Z", "@$N", 0},  // 289
    {"TANZ", "@@@V", 0},  // 290
    {"TZZ", "@NV", 0},  // 291
    {"U<KDdf>`like`", "@$V", 0},  // 292
    {"UZG", "@V", 0},  // 293
    {"VSZ", "@@V", 0},  // 294
    {"X`corrupt`", "@A", 0},  // 295
    {"X`open`", "@A", 0},  // 296
    {"X<KkDd>Z", "@$V", 0},  // 297
    {"Xe", "@E", 0},  // 298
    {"xZ[Ps]", "@V", 0},  // 299
    {"YZ[PB]", "@N", 0},  // 300
    {"YZ[XE]", "@N", 0},  // 301
    {"Z[AE]`by`", "N", 0},  // 302
    {"z[XxYU]", "N", 0},  // 303
    {"Z`to``be`", "VBw", 0},  // 304
    {"Z`to``be`", "VBV", 0},  // 305
    {"ZM", "V", 0},  // 306
    {"[*C]`bang`[,*]", "@D", 0},  // 307
    {"*`belt up`*", "@D", 0},  // 308
    {"*`buck up`*", "@D", 0},  // 309
    {"[NR]Z", "@V", 0},  // 310
    {"ZN", "V", 0},  // 311
    {"*[ZV]*", "@D", 0},  // 312
    {"[TOAIHPS]<dA\x8E" "\xEA" ">`bit`", "@$N", 0},  // 313
    {"[TIHAOS]<dAKk>`bound`", "@$N", 0},  // 314
    {"`but`[VE]", "D", 0},  // 315
    {"[TO]`can`", "@N", 0},  // 316
    {"T`condemned`", "@N", 0},  // 317
    {"*`congratulations`*", "@D", 0},  // 318
    {"`did`<dKk>[VF]", "Y", 0},  // 319
    {"[TSOA\xEA" "]`down`", "@N", 0},  // 320
    {"*`down`*", "@D", 0},  // 321
    {"`engage`<dKk>m", "D", 0},  // 322
    {"[dA]AN", "D", 0},  // 323
    {"V`extra`[PB]", "@D", 0},  // 324
    {"`facing`[PTN]", "P", 0},  // 325
    {"`i fancy`[TSOA\x8E" "\xEA" "]", "V", 0},  // 326
    {"[TSA\x8E" "\xEA" "O]<dA\x8E" ">`felt`", "@$N", 0},  // 327
    {"*[dA]*", "@D", 0},  // 328
    {"`half`[VdAE]", "D", 0},  // 329
    {"*`hallo`*", "@D", 0},  // 330
    {"*`hello`*", "@D", 0},  // 331
    {"*`helter-skelter`*", "@D", 0},  // 332
    {"`home`*", "D", 0},  // 333
    {"*`indeed`*", "@D", 0},  // 334
    {"`inside`[PTNA\x8E" "\xEA" "OS]", "P", 0},  // 335
    {"*`ladies`*", "@D", 0},  // 336
    {"N`to be`", "@U", 0},  // 337
    {"`less than`[IH]", "P", 0},  // 338
    {"*`let alone`", "@P", 0},  // 339
    {"*`let`[OMN]", "@D", 0},  // 340
    {"T<dA\x8E" "\xEA" ">`lied`", "@$N", 0},  // 341
    {"*`off limits`*", "@D", 0},  // 342
    {"`in``may`", "@N", 0},  // 343
    {"`of``may`", "@N", 0},  // 344
    {"`on``may`", "@N", 0},  // 345
    {"[PB]`me`", "@N", 0},  // 346
    {"[VhE]`me`N", "@N", 0},  // 347
    {"[JQ]`me`", "@R", 0},  // 348
    {"`mine`*", "O", 0},  // 349
    {"[XU]<XKk>`mine`", "@$O", 0},  // 350
    {"`minus`[IH]`degrees`", "P", 0},  // 351
    {"`of`Z", "@A", 0},  // 352
    {"*`no vacancies`*", "@D", 0},  // 353
    {"H`net`", "@D", 0},  // 354
    {"P`nice`[*VfEh]", "@N", 0},  // 355
    {"`found`[TPOM]", "Y", 0},  // 356
    {"V`opposite`", "@P", 0},  // 357
    {"`past`T", "P", 0},  // 358
    {"`pending`T", "P", 0},  // 359
    {"`pity`*", "D", 0},  // 360
    {"V`to`[TA\x8E" "\xEA" "d]", "@P", 0},  // 361
    {"*`relative``to`", "@P", 0},  // 362
    {"V`round`T", "@P", 0},  // 363
    {"`route`H", "P", 0},  // 364
    {"*`i see`*", "@D", 0},  // 365
    {"R-N", "A", 0},  // 366
    {"[NAI]-G", "N-A", 0},  // 367
    {"[N\x8E" "\xEA" "I]-G", "N-\x8E", 0},  // 368
    {"N`from`N", "@T", 0},  // 369
    {"`one``shot`[TPA\x8E" "\xEA" "dN]", "@E", 0},  // 370
    {"`to date`*", "D", 0},  // 371
    {"`by`N`side`", "T", 0},  // 372
    {"V`smack`", "@D", 0},  // 373
    {"`still`[dAPXxYUVKk]", "J", 0},  // 374
    {"[dA]`through`N", "@A", 0},  // 375
    {"I-`tier`", "@-A", 0},  // 376
    {"H-`ton`", "@-A", 0},  // 377
    {"`till`R", "P", 0},  // 378
    {"[O\x92" "P][Zz]", "@N", 0},  // 379
    {"N[Vv]", nullptr, 8},  // 380
    {"[ZN]~[w]", nullptr, 2},  // 381
    {"\xA2" "<KdDN'\">[ZV]", " $V", 120},  // 382
    {"x<C,KkdD'\">Z", "@$V", 0},  // 383
    {"x<C,KkdD'\">`be`G", " $ V", 115},  // 384
    {"x<KDd>Y<dDK>E", nullptr, 116},  // 385
    {"X<KDd>_<dDK>E", " $ $V", 117},  // 386
    {"X<KkdD'\">G", nullptr, 118},  // 387
    {"-B-", "@  ", 0},  // 388
    {"-B[HI]", "& ", 0},  // 389
    {"Z,N,", "N&", 0},  // 390
    {"A-A-N", "@ A ", 0},  // 391
    {"I-[ZNA]", "A A", 0},  // 392
    {",c", ";;", 0},  // 393
    {",x", nullptr, 64},  // 394
    {"\xA7" "ZZ", "@VN", 0},  // 395
    {"\xA7" "Z", "@V", 0},  // 396
    {"[x*]\xA7", "@D", 0},  // 397
    {"-\xA7" "-", " & ", 0},  // 398
    {"E,A", "A&", 0},  // 399
    {"d[aD]", "D", 0},  // 400
    {"Au", "@N", 0},  // 401
    {"Z[SHI][*:;]", "N", 0},  // 402
    {"\x94" "G", "@N", 0},  // 403
    {"[EGZN\x94" "]~[w]", nullptr, 2},  // 404
    {"\x94" "<H>Z", nullptr, 27},  // 405
    {"P\xA8", "D", 0},  // 406
    {"[__]Z", nullptr, 27},  // 407
    {"[TO]<dA\x8E" "\xEA" "\x97" ">Z", nullptr, 27},  // 408
    {"[*()]<TA\x8E" "\xEA" "ON,>CZ", "@$&N", 0},  // 409
    {"`times`\xA8" "[A\xEA" "\x8E" "N]", "D h", 0},  // 410
    {"I`times`", "@D", 0},  // 411
    {"h\xA8", "@T", 0},  // 412
    {"\xA8" "[A\x8E" "\xEA" "EZN]\xA8", "aA", 0},  // 413
    {"\xA8" "`many`<A\x8E" "\xEA" "NZ>\xA8", "i $j", 0},  // 414
    {"\xA8" "`much`<$>\xA8", "i $j", 0},  // 415
    {"\xA8" "[dA\x8E" "\xEA" "NZ]TN\x9B", nullptr, 108},  // 416
    {"\xA8" "[dA\x8E" "\xEA" "NZ]\x9B", nullptr, 109},  // 417
    {"P\x9B", nullptr, 110},  // 418
    {"\x9B", "D", 0},  // 419
    {"\xA8" "R", ";", 0},  // 420
    {"`first`<$>\xA7", "\xA3" "$C", 0},  // 421
    {"\xA3" "G", "@g", 0},  // 422
    {"T[ad\x8E" "A]<$>,T[adA\x8E" "]", nullptr, 10},  // 423
    {"g[,C]<C>G,", "@@$g", 0},  // 424
    {"P_E", nullptr, 1},  // 425
    {"ZV", nullptr, 67},  // 426
    {"[NVA]~['w]", nullptr, 68},  // 427
    {"V~w", nullptr, 69},  // 428
    {"V<#>[VX\xA2" "]", nullptr, 73},  // 429
    {"\x89" "[+H]", "@w", 0},  // 430
    {"ZH*", "Nw", 0},  // 431
    {"#H", "\x89" "w", 0},  // 432
    {"(H)", "www", 0},  // 433
    {"[HI][NZ]<NZ,>[*RPC:]", nullptr, 9},  // 434
    {"`acute`N", nullptr, 51},  // 435
    {"XPN", nullptr, 76},  // 436
    {"H~[*]", nullptr, 77},  // 437
    {"*VZ", "@@N", 0},  // 438
    {"\xA4" "N", "P", 0},  // 439
    {"\xA4", "D", 0},  // 440
    {"_A", "O", 0},  // 441
    {"P,", "p;", 0},  // 442
    {"*\x84" ",", "@D;", 0},  // 443
    {"b\x97", "@V", 0},  // 444
    {"\x97" "[PBJ*]", "D", 0},  // 445
    {"\x97" ",", nullptr, 43},  // 446
    {"V\x84" "[*)]", "@D", 0},  // 447
    {"T*", "#", 0},  // 448
    {"x<DdKk>Z", nullptr, 79},  // 449
    {"xYBX", "  U", 0},  // 450
    {"[?#]", nullptr, 86},  // 451
    {"#[:*]#", "\x89" "\x89" "\x89", 0},  // 452
    {"T#`>`", "@@w", 0},  // 453
    {"G`<`", "g", 0},  // 454
    {"[><]", "_", 0},  // 455
    {"s<D>\x81", "J", 0},  // 456
    {"\x85", nullptr, 103},  // 457
    {"*Z<CZ>*", nullptr, 27},  // 458
    {"~[f*]QT", nullptr, 39},  // 459
    {"[GZN]Q[UxXYV]", "NL", 0},  // 460
    {"Q<X>`to`[ZNe]", nullptr, 91},  // 461
    {"[\x89" "Q]Z[TOSM]", "@V", 0},  // 462
    {"\x84", "N", 0},  // 463
    {"ACN", nullptr, 44},  // 464
    {"*PNG", nullptr, 44},  // 465
    {"`no`", nullptr, 74},  // 466
    {"ZE[*)JpPT]", "N", 0},  // 467
    {"[*;]ZPT", nullptr, 19},  // 468
    {"G[TOS]G[ZN]", nullptr, 41},  // 469
    {"[GZ][UxXYVf]", nullptr, 37},  // 470
    {"[AN]`of`<D>G", nullptr, 97},  // 471
    {"[AOG][G\x83" "]", "@N", 0},  // 472
    {"[GZ][\xA2" "__Xf]", "N", 0},  // 473
    {"*<GN>PG", "@$PN", 0},  // 474
    {"~E`by`<Dd>G", "@ $g", 0},  // 475
    {",Gs", "@g", 0},  // 476
    {"V<$>PG", nullptr, 80},  // 477
    {"PG", nullptr, 82},  // 478
    {"PDG", nullptr, 83},  // 479
    {"Jg", "@G", 0},  // 480
    {"[PTI]G", nullptr, 98},  // 481
    {",<d>ZZ,", "@$NN", 0},  // 482
    {"TE[,C]", "@A&", 0},  // 483
    {"&E", "@A", 0},  // 484
    {"EdZ", "@AN", 0},  // 485
    {"(d[,C]", "@A", 0},  // 486
    {"A,<CaD>[ANZG][,CJR*]", nullptr, 29},  // 487
    {"[aD]dT", "@A ", 0},  // 488
    {"\xAF" "P", "D", 0},  // 489
    {"E\xAF", "@P", 0},  // 490
    {"\xAF" "[HIOST]", "P", 0},  // 491
    {"T\xAF" "~[A\x8E" "GEN]", "@N", 0},  // 492
    {"[TO]d~-", nullptr, 4},  // 493
    {"dN", nullptr, 4},  // 494
    {"[PV]d[ZG]", nullptr, 4},  // 495
    {"[\xAF" "d]<GO>[NA?#I]", nullptr, 5},  // 496
    {"[,VE]N", nullptr, 6},  // 497
    {"N~[w'\"]", nullptr, 90},  // 498
    {"*TZCV", nullptr, 99},  // 499
    {"*V<#>*", nullptr, 99},  // 500
    {"T<A\">V", nullptr, 99},  // 501
    {"T<\x8E" "\">V", nullptr, 99},  // 502
    {"N/V", nullptr, 99},  // 503
    {"*EV", nullptr, 99},  // 504
    {"*V[^xXY]", nullptr, 99},  // 505
    {"t", nullptr, 100},  // 506
    {"tCt", "@&", 101},  // 507
    {"t~[]", nullptr, 102},  // 508
    {"N[ANZ\x94" "]", nullptr, 66},  // 509
    {"#<H>Z", nullptr, 89},  // 510
    {",N<N>,", nullptr, 93},  // 511
    {"[N#]=", "@w", 0},  // 512
    {"[Bb]\xA2", ".V", 0},  // 513
    {"`0`[AONZ]", "O", 0},  // 514
    {"~[*N]`1`[AONZ]", "@O", 0},  // 515
    {"Zi", "V", 0},  // 516
    {"bZ", "@V", 0},  // 517
    {"Z[GE][*()]", "N", 0},  // 518
    {"'<$>'", "\"$\"", 0},  // 519
    {"[A\x8E" "]N", nullptr, 12},  // 520
    {"`miss`[N#?]", nullptr, 111},  // 521
    {"`mister`[N#?]", nullptr, 111},  // 522
    {"[TPA\x8E" "O_]<dDEIHw\"'>Z", nullptr, 14},  // 523
    {"`half`<T>N", nullptr, 23},  // 524
    {"N-`like`", nullptr, 22},  // 525
    {"N-`free`", nullptr, 24},  // 526
    {"[NZ\x89" "]-E", nullptr, 42},  // 527
    {"[H?#D]-[IAEG]", nullptr, 45},  // 528
    {"[H?#]-[ZN]", nullptr, 46},  // 529
    {"H\"[,C][ZNA]", nullptr, 49},  // 530
    {"H\"][ZNA]", nullptr, 50},  // 531
    {"~[xUB\x89" "RM]Z[P*J]", nullptr, 25},  // 532
    {"TH%", "@AA", 0},  // 533
    {"`$`#", "@H", 0},  // 534
    {",d,f", "@D", 0},  // 535
    {",N/N", "&", 0},  // 536
    {"[sS]`one`", "S ", 0},  // 537
    {"`most`dP", "DD", 0},  // 538
    {"`speak`<dD>A", nullptr, 15},  // 539
    {"`speak`<dD>N", nullptr, 16},  // 540
    {"`speak`<AHI>N", nullptr, 17},  // 541
    {"N-`speaking`", nullptr, 18},  // 542
    {",[xXYU\xA2" "]<K>R*", nullptr, 20},  // 543
    {"[VX]<dDK>[NZ]", nullptr, 21},  // 544
    {"[A\x8E" "OT]x", nullptr, 30},  // 545
    {"a[NG]", nullptr, 31},  // 546
    {"[C,-]NBN", nullptr, 33},  // 547
    {"N[/-]N", nullptr, 33},  // 548
    {"N[C,/]N", nullptr, 34},  // 549
    {"NB<TA\x8E" ">N", nullptr, 35},  // 550
    {"NCN[A\x8E" "N]", nullptr, 36},  // 551
    {"T[PB]", "@#", 62},  // 552
    {"[A\x8E" "N]'", nullptr, 53},  // 553
    {"\x94" "V", "@#", 62},  // 554
    {"[T/]`a`", ".#", 62},  // 555
    {"[aOA\x8E" "\x94" "]<D>E", "@$A", 0},  // 556
    {"\x94" "[G\x83" "Z]", nullptr, 52},  // 557
    {"\x94" "NCZ[,P*]", "@@&N", 0},  // 558
    {"\x94", nullptr, 63},  // 559
    {"R<Dd>[spPBJ(=:;*]", nullptr, 54},  // 560
    {"[PB]R", nullptr, 54},  // 561
    {"\x8F" "<A?>[NZG]", nullptr, 55},  // 562
    {"\x8F", nullptr, 84},  // 563
    {"A,[EG][NZ]", "@&A", 0},  // 564
    {"[H?#]C[H?#]", "@&", 0},  // 565
    {"T<&A\x8E" "aD>,<D>A", "@$&", 0},  // 566
    {"~[H%a]-", "@^", 56},  // 567
    {"[NZV]/#", "#", 60},  // 568
    {"`a`[-:,Cj)]", "#", 60},  // 569
    {"[\"']`a`[\"']", ".#", 61},  // 570
    {"~T#:", "@\x89", 0},  // 571
    {"_~[]<-#\x89" ">_", nullptr, 71},  // 572
    {"(`i`)", "{#}", 61},  // 573
    {"(`us`)", "{\x89" "}", 61},  // 574
    {"\x89" "<,\x91" "->[NZ]", nullptr, 65},  // 575
    {"[NZ]<,\x91" "->\x89", nullptr, 65},  // 576
    {"N\x89", nullptr, 72},  // 577
    {"T#:", "@Aw", 0},  // 578
    {"H\"[ZNC]", "Aw", 0},  // 579
    {"H[C,]A", "A&", 0},  // 580
    {"\"<$>,\"E", "|$|=", 0},  // 581
    {"\"<$>\",E", "|$|=", 0},  // 582
    {",\"E", "|=", 0},  // 583
    {"[(*;]`general`[)*]", nullptr, 105},  // 584
    {"*`direction``for`", nullptr, 105},  // 585
    {"V[NF?]", nullptr, 107},  // 586
    {"T`default`[A\x8E" "ON]", "@A", 0},  // 587
    {"P`either`N", "@A", 0},  // 588
    {"`neither`<$>`nor`", "k", 0},  // 589
    {"*`subject``to`", "@P ", 0},  // 590
    {"[}*]`in``substance`", ". D", 0},  // 591
    {"*`save`G", "@P", 0},  // 592
    {"X_[*APJ]", "@A", 0},  // 593
    {",_", ";J", 0},  // 594
    {",S[\xA2" "X]", ";", 0},  // 595
    {"GN", nullptr, 40},  // 596
    {"[HI]A", nullptr, 40},  // 597
    {"y<D>EN", "@$A", 0},  // 598
    {"[,XP]Z[,C]A", nullptr, 27},  // 599
    {"A[,C]<KD>[ZN][;)}JPB*]", nullptr, 32},  // 600
    {"[DA]-E", "D A", 0},  // 601
    {"N-E", "@@A", 0},  // 602
    {"[dEA]-[NZG]", "A-N", 0},  // 603
    {"(EG)", "@@N", 0},  // 604
    {"B/P", "P/P", 0},  // 605
    {"BM", "P", 0},  // 606
    {"A/N", "A/A", 0},  // 607
    {"=[HI]", "%", 0},  // 608
    {"(JZ)", "@@V", 0},  // 609
    {"(#)", nullptr, 85},  // 610
    {"(`at`<Dd>)", "{D$}", 0},  // 611
    {"~[XYVUZ]K[*)]", ".D", 0},  // 612
    {"K,~D", "D", 0},  // 613
    {"\"`no`\"", "@K", 0},  // 614
    {"*`no`,", "@K", 0},  // 615
    {"(G)", "{N}", 0},  // 616
    {"[s(]G", "@N", 0},  // 617
    {"G\x83", "N", 0},  // 618
    {"~[ZV](Z<Hh>)", "@{N$}", 0},  // 619
    {"*<,PCdD>s~[RT]", "@$S", 0},  // 620
    {"*SG", "@ON", 0},  // 621
    {"S<dD\"'>Z", nullptr, 26},  // 622
    {"TGZ[C,J*]", nullptr, 27},  // 623
    {"PACGZ", nullptr, 27},  // 624
    {"#H<A>[NZ]", "@#", 0},  // 625
    {"O#H", "@AA", 0},  // 626
    {"OeN", "@A", 0},  // 627
    {"[TN#?]H[XYVU]", ".h", 0},  // 628
    {"H[,C]", "h", 0},  // 629
    {"AN", nullptr, 48},  // 630
    {"N[NZA]", nullptr, 88},  // 631
    {"\x89" ",#", "@&\x89", 0},  // 632
    {"[N#\x89" "][C,][N#\x89" "],", "@&", 0},  // 633
    {"}[,C]{", nullptr, 92},  // 634
    {"BZ\x89", nullptr, 70},  // 635
    {"[RN]<XYAVuePT>[NA]", nullptr, 137},  // 636
    {"[VEh]<TASI>N", nullptr, 138},  // 637
    {"[VEheu]<TASI>[NOM]", nullptr, 139},  // 638
    {"`attractive`N", nullptr, 140},  // 639
    {"`baste`<TA>[OMRN]", nullptr, 141},  // 640
    {"`baste`<TA>N", nullptr, 142},  // 641
    {"[VEheu]<TASI>[NOM]", nullptr, 143},  // 642
    {"`bear`<TA>[OMRN]", nullptr, 144},  // 643
    {"[VEheu]<TASI>N", nullptr, 145},  // 644
    {"[VEheu]<TASI>N", nullptr, 146},  // 645
    {"N<X>[Eheu]", nullptr, 147},  // 646
    {"[VEheu]<TASI>N", nullptr, 148},  // 647
    {"[VEheu]<TA>N", nullptr, 149},  // 648
    {"[NR]<YTA>N", nullptr, 150},  // 649
    {"AN", nullptr, 151},  // 650
    {"[VEheu]<TA>N", nullptr, 152},  // 651
    {"[VEheu]<TA>N", nullptr, 153},  // 652
    {"[VEheu]<TASI>N", nullptr, 154},  // 653
    {"[VEheu]<TASI>N", nullptr, 155},  // 654
    {"[VEheu]<TASI>N", nullptr, 156},  // 655
    {"[VEheu]<TASI>N", nullptr, 157},  // 656
    {"[VEheu]<TASI>N", nullptr, 158},  // 657
    {"N<PTA>N", nullptr, 159},  // 658
    {"[VEheu]<TASI>N", nullptr, 160},  // 659
    {"[VEheu]<TASI>N", nullptr, 161},  // 660
    {"[VEheu]<TASI>N", nullptr, 162},  // 661
    {"[VEheu]<TASI>[NOM]", nullptr, 163},  // 662
    {"[VEheu]<TASI>[NOM]", nullptr, 164},  // 663
    {"[VEheu]<TASI>N", nullptr, 165},  // 664
    {"[VEheu]<TASI>N", nullptr, 166},  // 665
    {"[VEheu]<TASI>N", nullptr, 167},  // 666
    {"[NR]<XTA>[NA]", nullptr, 168},  // 667
    {"[VEheu]<TASI>N", nullptr, 169},  // 668
    {"[VEheu]<TASI>N", nullptr, 170},  // 669
    {"[VEheu]<TASI>N", nullptr, 171},  // 670
    {"[NR]<XTA>[NA]", nullptr, 172},  // 671
    {"`married``with`N", nullptr, 173},  // 672
    {"N<,B>QN", nullptr, 177},  // 673
    {"N<,B>Q[VYXxU]", nullptr, 178},  // 674
    {"N<,B>Q[VYXxU]", nullptr, 179},  // 675
    {"P<TAZN>[HI]N", nullptr, 180},  // 676
    {"P[HI]N", nullptr, 181},  // 677
    {"[AD]", nullptr, 183},  // 678
    {"[RN][VEhue]<TA>[NMO]", nullptr, 185},  // 679
    {"[VEhue]<TA>N", nullptr, 186},  // 680
    {"[NR][VEhue]N", nullptr, 187},  // 681
    {"Q<XUFT>[ADG]", nullptr, 243},  // 682
    {"Q<XUSTFAOo>[NGa]", nullptr, 244},  // 683
    {"Q<XUSTAOo>[NGa]", nullptr, 245},  // 684
    {"Q<XUSTFAOo>[NGa]", nullptr, 246},  // 685
    {"Q<XUSTAOo>[NGa]", nullptr, 247},  // 686
    {"Q<XUSTAOo>[NGa]", nullptr, 248},  // 687
    {"Q<XBP>[VEhwueDG]", nullptr, 249},  // 688
    {"NC<AO>N[*VXU]", "@&", 0},  // 689
    {"NCR[\x92" "T]", "@&", 0},  // 690
    {nullptr, nullptr, 0},
};
// clang-format on

}  // namespace pexora
