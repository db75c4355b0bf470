// The settings object: every user setting as a value and as the text the
// settings file shows for it. Setters keep a setting unchanged for a value
// they do not accept, so a bad line in the file never spoils the defaults.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// The longest text a setting holds; longer texts are cut.
constexpr std::size_t kSettingTextLimit = 79;
std::string CutSettingText(const std::string& text);
// The text read as a decimal integer, as the C library reads one: leading
// blanks, a sign, digits; anything else ends it (0 when none comes).
int DecimalValue(const std::string& text);

// An enumerated setting: the menu command number of the choice and its text.
class IC {
 public:
  void V(int value) { v = static_cast<std::int16_t>(value); }
  int V() const { return v; }
  void C(const std::string& text);
  const std::string& C() const { return c; }

 private:
  std::int16_t v = 0;
  std::string c = "NULL";
};

// A switch, shown as "TRUE" or "FALSE".
class BC {
 public:
  void V(int b);
  int V() const { return v; }
  // Texts that begin with neither word, in any case, change nothing.
  void C(const std::string& text);
  const std::string& C() const { return c; }

 private:
  std::int16_t v = 0;
  std::string c = "FALSE";
};

// A text setting: the value in the program's own form and the file's text.
class CC {
 public:
  void V(const std::string& text);
  const std::string& V() const { return v; }
  void C(const std::string& text);
  const std::string& C() const { return c; }

 private:
  std::string v, c;
};

bool isfalse(const std::string& text);
bool istrue(const std::string& text);

class Inis {
 public:
  Inis();

  // The code text of a colour text: a named colour's dialog button number
  // ("191"), "198 " and the text for an RGB colour, or empty.
  static std::string buildcolor(const std::string& s);

  int getdeg() const { return deg.V(); }
  int getpoint() const { return point.V(); }
  int getline() const { return line.V(); }
  int getmode() const { return mode.V(); }
  int getplot() const { return plot.V(); }
  int getdata() const { return data.V(); }
  int getzoombox() const { return zoom.V(); }
  int getposbox() const { return pos.V(); }
  int getsort() const { return sort.V(); }
  int getfunctgen() const { return funct.V(); }
  int getlarge() const { return large.V(); }
  const std::string& getsound() const { return sound.V(); }
  const std::string& getbackcolor() const { return backcolor.V(); }
  const std::string& geteditcolor() const { return editcolor.V(); }
  const std::string& getinsertcolor() const { return insertcolor.V(); }
  const std::string& getselcolor() const { return selcolor.V(); }
  const std::string& getgridcolor() const { return gridcolor.V(); }
  const std::string& getfunctcolor() const { return functcolor.V(); }
  const std::string& getlinecolor() const { return linecolor.V(); }

  const std::string& getCdeg() const { return deg.C(); }
  const std::string& getCpoint() const { return point.C(); }
  const std::string& getCline() const { return line.C(); }
  const std::string& getCmode() const { return mode.C(); }
  const std::string& getCplot() const { return plot.C(); }
  const std::string& getCdata() const { return data.C(); }
  const std::string& getCzoombox() const { return zoom.C(); }
  const std::string& getCposbox() const { return pos.C(); }
  const std::string& getCsort() const { return sort.C(); }
  const std::string& getCfunctgen() const { return funct.C(); }
  const std::string& getClarge() const { return large.C(); }
  const std::string& getCsound() const { return sound.C(); }
  const std::string& getCbackcolor() const { return backcolor.C(); }
  const std::string& getCeditcolor() const { return editcolor.C(); }
  const std::string& getCinsertcolor() const { return insertcolor.C(); }
  const std::string& getCselcolor() const { return selcolor.C(); }
  const std::string& getCgridcolor() const { return gridcolor.C(); }
  const std::string& getCfunctcolor() const { return functcolor.C(); }
  const std::string& getClinecolor() const { return linecolor.C(); }

  void setdeg(int i);
  void setdeg(const std::string& text);
  void setpoint(int i);
  void setpoint(const std::string& text);
  void setline(int i);
  void setline(const std::string& text);
  void setmode(int i);
  void setmode(const std::string& text);
  void setplot(int i);
  void setplot(const std::string& text);
  void setdata(int i);
  void setdata(const std::string& text);
  void setzoombox(int b) { zoom.V(b); }
  void setzoombox(const std::string& text) { zoom.C(text); }
  void setposbox(int b) { pos.V(b); }
  void setposbox(const std::string& text) { pos.C(text); }
  void setsort(int b) { sort.V(b); }
  void setsort(const std::string& text) { sort.C(text); }
  void setfunctgen(int b) { funct.V(b); }
  void setfunctgen(const std::string& text) { funct.C(text); }
  void setlarge(int b) { large.V(b); }
  void setlarge(const std::string& text) { large.C(text); }
  void setsound(const std::string& text);
  void setbackcolor(const std::string& text) { setcolor(backcolor, text); }
  void seteditcolor(const std::string& text) { setcolor(editcolor, text); }
  void setinsertcolor(const std::string& text) { setcolor(insertcolor, text); }
  void setselcolor(const std::string& text) { setcolor(selcolor, text); }
  void setgridcolor(const std::string& text) { setcolor(gridcolor, text); }
  void setfunctcolor(const std::string& text) { setcolor(functcolor, text); }
  void setlinecolor(const std::string& text) { setcolor(linecolor, text); }

 private:
  static void setcolor(CC& member, const std::string& text);

  IC deg, point, line, mode, plot, data;
  BC zoom, pos, sort, funct, large;
  CC sound;
  CC backcolor, editcolor, insertcolor, selcolor, gridcolor, functcolor, linecolor;
};
