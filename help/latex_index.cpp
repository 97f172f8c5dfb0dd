// The table of the LaTeX index; see latex_index.h.
#include "help/latex_index.h"

#include <cctype>

// clang-format off
const std::array<TLatexIndexEntry, kLatexIndexSize> LatexIndex = {{
    {"AA", 7}, {"About", 6}, {"abovedisplayshortskip", 8}, {"abovedisplayskip", 9},
    {"abstract", 10}, {"acute", 11}, {"addcontentsline", 12}, {"address", 13},
    {"addtocontents", 14}, {"addtocounter", 15}, {"addtolength", 16}, {"addvspace", 17},
    {"AE", 18}, {"aleph", 19}, {"Alph", 20}, {"alpha", 21}, {"amalg", 22}, {"and", 23},
    {"angle", 24}, {"appendix", 25}, {"approx", 26}, {"arabic", 27}, {"arccos", 28},
    {"arcsin", 29}, {"arctan", 30}, {"arg", 32}, {"array", 34}, {"arraycolsep", 35},
    {"arrayrulewidth", 36}, {"arraystretch", 37}, {"article", 39}, {"ast", 40}, {"asymp", 41},
    {"author", 42}, {"b", 43}, {"backslash", 50}, {"bar", 51}, {"baselineskip", 52},
    {"baselinestretch", 53}, {"begin", 54}, {"belowdisplayshortskip", 55},
    {"belowdisplayskip", 56}, {"beta", 57}, {"bf", 58}, {"bibitem", 59}, {"bibliography", 60},
    {"big", 61}, {"bigcap", 62}, {"bigcirc", 63}, {"bigcup", 64}, {"Bigg", 65}, {"biggl", 66},
    {"biggm", 67}, {"biggr", 68}, {"bigl", 69}, {"bigm", 70}, {"bigodot", 71}, {"bigoplus", 72},
    {"bigotimes", 73}, {"bigr", 74}, {"bigskip", 75}, {"bigskipamount", 76}, {"bigsqcup", 77},
    {"bigtriangledown", 78}, {"bigtriangleup", 79}, {"biguplus", 80}, {"bigvee", 81},
    {"bigwedge", 82}, {"bmod", 83}, {"boldmath", 84}, {"book", 85}, {"bot", 86},
    {"bottomfraction", 87}, {"bottomnumber", 88}, {"bowtie", 89}, {"Box", 90}, {"breve", 91},
    {"bullet", 92}, {"c", 93}, {"cal", 94}, {"Calculator", 3}, {"Calendar", 4}, {"cap", 95},
    {"caption", 96}, {"cc", 97}, {"cdot", 98}, {"cdots", 99}, {"center", 100}, {"centering", 101},
    {"centerline", 102}, {"chapter", 103}, {"chapter*", 104}, {"check", 105}, {"chi", 106},
    {"circ", 107}, {"circle", 108}, {"circle*", 109}, {"cite", 110}, {"cleardoublepage", 111},
    {"clearpage", 112}, {"cline", 113}, {"closing", 114}, {"clubsuit", 115}, {"columnsep", 116},
    {"columnseprule", 117}, {"cong", 118}, {"contentsline", 119}, {"coprod", 120},
    {"copyright", 121}, {"cos", 122}, {"cosh", 123}, {"cot", 124}, {"coth", 125}, {"csc", 126},
    {"cup", 127}, {"d", 128}, {"dag", 129}, {"dagger", 130}, {"dashbox", 131}, {"dashv", 132},
    {"date", 133}, {"dblfloatpagefraction", 134}, {"dblfloatsep", 135}, {"dbltextfloatsep", 136},
    {"dbltopfraction", 137}, {"dbltopnumber", 138}, {"ddag", 139}, {"ddagger", 140}, {"ddot", 141},
    {"ddots", 142}, {"deg", 143}, {"Delta", 144}, {"delta", 145}, {"description", 146},
    {"det", 147}, {"Diamond", 148}, {"diamond", 149}, {"diamondsuit", 150}, {"dim", 151},
    {"discretionary", 152}, {"displaymath", 153}, {"displaystyle", 154}, {"div", 155},
    {"document", 156}, {"documentstyle", 157}, {"dot", 158}, {"doteq", 159}, {"dotfill", 160},
    {"doublerulesep", 161}, {"Downarrow", 162}, {"downarrow", 163}, {"dq", 164},
    {"Einzeichenbefehle", 49}, {"ell", 165}, {"em", 166}, {"empty", 167}, {"emptyset", 168},
    {"encl", 169}, {"end", 170}, {"enumerate", 171}, {"epsilon", 172}, {"eqnarray", 173},
    {"eqnarray*", 174}, {"equation", 175}, {"equiv", 176}, {"eta", 177}, {"evensidemargin", 178},
    {"exists", 179}, {"exp", 180}, {"fbox", 181}, {"fboxrule", 182}, {"fboxsep", 183},
    {"figure", 184}, {"figure*", 185}, {"fill", 186}, {"Find", 187}, {"flat", 188},
    {"floatpagefraction", 189}, {"floatsep", 190}, {"flq", 191}, {"flqq", 192},
    {"flushbottom", 193}, {"flushleft", 194}, {"flushright", 195}, {"fnsymbol", 196},
    {"footheight", 197}, {"footnote", 198}, {"footnotemark", 199}, {"footnoterule", 200},
    {"footnotesep", 201}, {"footnotesize", 202}, {"footnotetext", 203}, {"footskip", 204},
    {"forall", 205}, {"frac", 206}, {"frame", 207}, {"framebox", 208}, {"frenchspacing", 209},
    {"frown", 210}, {"frq", 211}, {"frqq", 212}, {"fussy", 213}, {"fussypar", 214}, {"Gamma", 215},
    {"gamma", 216}, {"gcd", 217}, {"ge", 218}, {"geq", 219}, {"germanTeX", 220}, {"gets", 221},
    {"gg", 222}, {"glossary", 223}, {"glossaryentry", 224}, {"glq", 225}, {"glqq", 226},
    {"grave", 227}, {"grq", 228}, {"grqq", 229}, {"H", 230}, {"hat", 231}, {"hbar", 232},
    {"headheight", 233}, {"headings", 234}, {"headsep", 235}, {"heartsuit", 236}, {"heute", 237},
    {"hfill", 238}, {"hline", 239}, {"hoffset", 240}, {"hom", 241}, {"hookleftarrow", 242},
    {"hookrightarrow", 243}, {"hrulefill", 244}, {"hspace", 245}, {"hspace*", 246}, {"Huge", 247},
    {"huge", 248}, {"hyphenation", 249}, {"i", 250}, {"iff", 251}, {"Im", 252}, {"in", 253},
    {"include", 254}, {"includeonly", 255}, {"indent", 256}, {"index", 257}, {"indexentry", 258},
    {"indexspace", 259}, {"inf", 260}, {"infty", 261}, {"input", 262}, {"int", 263},
    {"intextsep", 264}, {"iota", 265}, {"it", 266}, {"item", 267}, {"itemindent", 268},
    {"itemize", 269}, {"j", 270}, {"jmath", 271}, {"Join", 272}, {"jot", 273}, {"kappa", 274},
    {"ker", 275}, {"kill", 276}, {"L", 277}, {"l", 278}, {"label", 279}, {"labelsep", 280},
    {"labelwidth", 281}, {"Lambda", 282}, {"lambda", 283}, {"langle", 284}, {"LARGE", 285},
    {"Large", 286}, {"large", 287}, {"lceil", 288}, {"ldots", 289}, {"le", 290}, {"leadsto", 291},
    {"left", 292}, {"Leftarrow", 293}, {"leftarrow", 294}, {"lefteqn", 295},
    {"leftharpoondown", 296}, {"leftharpoonup", 297}, {"leftmargin", 298}, {"Leftrightarrow", 299},
    {"leftrightarrow", 300}, {"leq", 301}, {"letter", 302}, {"letter_Umgebung", 303},
    {"lfloor", 304}, {"lg", 305}, {"lhd", 306}, {"lim", 307}, {"liminf", 308}, {"limits", 309},
    {"limsup", 310}, {"line", 311}, {"linebreak", 312}, {"linethickness", 313}, {"list", 314},
    {"listoffigures", 315}, {"listoftables", 316}, {"listparindent", 317}, {"ll", 318},
    {"ln", 319}, {"load", 320}, {"log", 321}, {"Longleftarrow", 322}, {"longleftarrow", 323},
    {"Longleftrightarrow", 324}, {"longleftrightarrow", 325}, {"longmapsto", 326},
    {"Longrightarrow", 327}, {"longrightarrow", 328}, {"lq", 329}, {"makebox", 330},
    {"makeglossary", 331}, {"makeindex", 332}, {"makelabel", 333}, {"makelabels", 334},
    {"maketitle", 335}, {"mapsto", 336}, {"marginpar", 337}, {"marginparpush", 338},
    {"marginparsep", 339}, {"marginparwidth", 340}, {"markboth", 341}, {"markright", 342},
    {"math", 343}, {"mathindent", 344}, {"max", 345}, {"mbox", 346}, {"medskip", 347},
    {"medskipamount", 348}, {"mho", 349}, {"mid", 350}, {"min", 351}, {"minipage", 352},
    {"mit", 353}, {"models", 354}, {"mp", 355}, {"mu", 356}, {"multicolumn", 357},
    {"multiput", 358}, {"myheadings", 359}, {"nabla", 360}, {"name", 361}, {"natural", 362},
    {"nearrow", 363}, {"neg", 364}, {"neq", 365}, {"newcommand", 366}, {"newcounter", 367},
    {"newenvironment", 368}, {"newfont", 369}, {"newlength", 370}, {"newline", 371},
    {"newpage", 372}, {"newsavebox", 373}, {"newtheorem", 374}, {"ni", 375}, {"nocite", 376},
    {"nofiles", 377}, {"noindent", 378}, {"nolimits", 379}, {"nolinebreak", 380},
    {"nonfrenchspacing", 381}, {"nonumber", 382}, {"nopagebreak", 383}, {"normalmarginpar", 384},
    {"normalsize", 385}, {"not", 386}, {"notin", 387}, {"nu", 388}, {"nwarrow", 389}, {"O", 390},
    {"o", 391}, {"oddsidemargin", 392}, {"odot", 393}, {"OE", 394}, {"oe", 395}, {"oint", 396},
    {"Omega", 397}, {"omega", 398}, {"ominus", 399}, {"onecolumn", 400}, {"opening", 401},
    {"oplus", 402}, {"originalTeX", 403}, {"oslash", 404}, {"otimes", 405}, {"oval", 406},
    {"overbrace", 407}, {"overline", 408}, {"P", 409}, {"pagebreak", 410}, {"pagenumbering", 411},
    {"pageref", 412}, {"pagestyle", 413}, {"pagestyles", 38}, {"par", 414}, {"paragraph", 415},
    {"paragraph*", 416}, {"parallel", 417}, {"parbox", 418}, {"parindent", 419}, {"parsep", 420},
    {"parskip", 421}, {"part", 422}, {"part*", 423}, {"partial", 424}, {"perp", 425}, {"Phi", 426},
    {"phi", 427}, {"Pi", 428}, {"pi", 429}, {"picture", 430}, {"plain", 431}, {"pm", 432},
    {"pmod", 433}, {"poptabs", 434}, {"pounds", 435}, {"Pr", 436}, {"prec", 437}, {"preceq", 438},
    {"prime", 439}, {"prod", 440}, {"propto", 441}, {"protect", 442}, {"Psi", 443}, {"psi", 444},
    {"pushtabs", 445}, {"put", 446}, {"quotation", 447}, {"quote", 448}, {"raggedbottom", 449},
    {"raggedleft", 450}, {"raggedright", 451}, {"raisebox", 452}, {"rangle", 453}, {"rceil", 454},
    {"Re", 455}, {"ref", 456}, {"renewcommand", 457}, {"renewenvironment", 458}, {"report", 459},
    {"reversemarginpar", 460}, {"rfloor", 461}, {"rhd", 462}, {"rho", 463}, {"right", 464},
    {"Rightarrow", 465}, {"rightarrow", 466}, {"rightharpoondown", 467},
    {"rightleftharpoons", 468}, {"rightmargin", 469}, {"rm", 470}, {"Roman", 471}, {"roman", 472},
    {"rq", 473}, {"rule", 474}, {"S", 475}, {"samepage", 476}, {"savebox", 477}, {"sbox", 478},
    {"sc", 479}, {"scriptscriptstyle", 480}, {"scriptsize", 481}, {"scriptstyle", 482},
    {"searrow", 483}, {"sec", 484}, {"section", 485}, {"section*", 486}, {"setcounter", 487},
    {"setlanguage", 488}, {"setlength", 489}, {"setminus", 490}, {"settowidth", 491}, {"sf", 492},
    {"sharp", 493}, {"shortstack", 494}, {"ShowClip", 495}, {"showhyphens", 496}, {"Sigma", 497},
    {"sigma", 498}, {"signature", 499}, {"sim", 500}, {"simeq", 501}, {"sin", 502}, {"sinh", 503},
    {"sloppy", 504}, {"sloppypar", 505}, {"small", 506}, {"smallskip", 507},
    {"smallskipamount", 508}, {"smile", 509}, {"spadesuit", 510}, {"sqcap", 511}, {"sqcup", 512},
    {"sqrt", 513}, {"sqsubset", 514}, {"sqsubseteq", 515}, {"sqsupset", 516}, {"sqsupseteq", 517},
    {"ss", 518}, {"stackrel", 519}, {"star", 520}, {"stretch", 521}, {"subparagraph", 522},
    {"subparagraph*", 523}, {"subsection", 524}, {"subsection*", 525}, {"subset", 526},
    {"subseteq", 527}, {"subsubsection", 528}, {"subsubsection*", 529}, {"succ", 530},
    {"succeq", 531}, {"sum", 532}, {"sup", 533}, {"supset", 534}, {"supseteq", 535}, {"surd", 536},
    {"swarrow", 537}, {"symbol", 538}, {"t", 539}, {"tabbing", 540}, {"tabbingsep", 541},
    {"table", 542}, {"table*", 543}, {"tableofcontents", 544}, {"tabular", 545}, {"tabular*", 546},
    {"tan", 547}, {"tanh", 548}, {"tau", 549}, {"telephone", 550}, {"textfloatsep", 551},
    {"textfraction", 552}, {"textheight", 553}, {"textstyle", 554}, {"textwidth", 555},
    {"thanks", 556}, {"the", 557}, {"thebibliography", 558}, {"theindex", 559}, {"theorem", 560},
    {"Theta", 561}, {"theta", 562}, {"thicklines", 563}, {"thinlines", 564},
    {"thispagestyle", 565}, {"tilde", 566}, {"times", 567}, {"title", 568}, {"titlepage", 569},
    {"to", 570}, {"topfraction", 571}, {"topmargin", 572}, {"topnumber", 573}, {"topskip", 574},
    {"totalnumber", 575}, {"triangle", 576}, {"triangleleft", 577}, {"triangleright", 578},
    {"trivlist", 579}, {"tt", 580}, {"twocolumn", 581}, {"typein", 582}, {"typeout", 583},
    {"u", 584}, {"unboldmath", 585}, {"underbrace", 586}, {"underline", 587}, {"unitlength", 588},
    {"unlhd", 589}, {"unrhd", 590}, {"Uparrow", 591}, {"uparrow", 592}, {"Updownarrow", 593},
    {"updownarrow", 594}, {"uplus", 595}, {"Upsilon", 596}, {"upsilon", 597}, {"usebox", 598},
    {"usecounter", 599}, {"v", 600}, {"value", 601}, {"varepsilon", 602}, {"varphi", 603},
    {"varpi", 604}, {"varrho", 605}, {"varsigma", 606}, {"vartheta", 607}, {"vdash", 608},
    {"vdots", 609}, {"vec", 610}, {"vector", 611}, {"vee", 612}, {"verb", 613}, {"verb*", 614},
    {"verbatim", 615}, {"verbatim*", 616}, {"verse", 617}, {"voffset", 618}, {"vspace", 619},
    {"vspace*", 620}, {"wedge", 621}, {"widehat", 622}, {"widetilde", 623}, {"wp", 624},
    {"wr", 625}, {"Xi", 626}, {"xi", 627}, {"zeta", 628},
}};
// clang-format on

namespace {

// Compares the first n characters of a and b in upper case (n = npos: the whole strings).
int CompareUpper(std::string_view a, std::string_view b, size_t n) {
  // substr limits the count to the characters there are, so n may exceed either length, and npos
  // leaves both strings whole. With n = 0 both views become empty and compare equal. For "alpha"
  // and "alps", n = 3 compares "alp" with "alp" and gives 0, while npos goes on to H against S and
  // gives -1.
  a = a.substr(0, n);
  // Both sides have to be cut to the same length. If only the name were cut, a search for "alpha"
  // with n = 2 would compare "al" with the whole word, find every such name shorter and therefore
  // less, and run past them all to "amalg".
  b = b.substr(0, n);
  // The loop may index only as far as the shorter string reaches, since reading a string_view
  // beyond its end is undefined. What the longer one has left over is settled by the lengths after
  // the loop: "chapter" and "chapter*" share 7 characters, and the star is never read.
  const size_t common = a.size() < b.size() ? a.size() : b.size();
  // The first differing character decides, whatever the lengths are. "AE" is greater than
  // "abstract" although it is shorter, because E comes after B at position 1.
  for (size_t i = 0; i < common; ++i) {
    // toupper is defined only for EOF and the values of an unsigned char. Where char is signed, a
    // byte such as 0xE4 would arrive as -28 without the cast. The names in the table are plain
    // ASCII, but word comes from the caller and may hold other bytes.
    const int ca = std::toupper(static_cast<unsigned char>(a[i]));
    // The direction of the folding matters for the order: the underscore (95) lies after the
    // capitals (65 to 90) but before the small letters (97 to 122). Folding to lower case would
    // move it in front of the letters, so code that sorts or searches this table has to fold to
    // upper case as well.
    const int cb = std::toupper(static_cast<unsigned char>(b[i]));
    // The character codes are compared as numbers, which puts the star (42) before every letter.
    // That is why the table has "verb", "verb*" and "verbatim" in this order: at position 4 the
    // star is less than A (65).
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  // At this point one string is the beginning of the other, apart from case. Equal lengths then
  // make them equal, so "LARGE", "Large" and "large" all compare as 0 with one another. Their
  // order in the table is the only thing that separates such names in a search.
  if (a.size() == b.size()) return 0;
  // The shorter string sorts first, as in a dictionary: "in" against "include" gives -1, and the
  // other way round 1. An empty string is therefore less than any string that is not empty.
  return a.size() < b.size() ? -1 : 1;
}

}  // namespace

// Scans from the front, so the first of several names that differ only in case wins: "delta" finds
// "Delta", the entry before it. The prefix length cuts word as well as the names. For "alpha" the
// whole comparison passes "aleph" and "Alph" and returns index 15, while a prefix length of 2
// stops at "aleph", index 13. An empty word, or a prefix length of 0, gives index 0 at the first
// comparison.
size_t LatexIndexLowerBound(std::string_view word, size_t prefixLength) {
  // The loop leaves out the last entry, because the answer is that entry whether it matches or not
  // once all the others are less. At most 617 names are compared. Each Name is a C string whose
  // length is measured anew when it becomes a string_view.
  for (size_t i = 0; i + 1 < LatexIndex.size(); ++i)
    if (CompareUpper(LatexIndex[i].Name, word, prefixLength) >= 0) return i;
  // There is no value for "not found": the result is a valid index, 617 at most, so callers can
  // index the table or set the focus with it unchecked. It does not prove a match, though. Both
  // "zeta" and "zzz" end here, and a caller that needs a real match has to compare the name
  // itself, as the browser's Search does with EqualPrefix.
  return LatexIndex.size() - 1;
}
