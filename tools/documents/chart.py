"""The solubility curves of the three salts as an SVG picture (grams per litre
of water against temperature), drawn from the same data as the tables, in the colours the program's graph
takes too."""
import solubility as sol

COLOURS = ("#0050d0", "#d02020", "#108030")


def solubility_svg(width=600, height=390):
    left, right, top, bottom = 70, 20, 20, 60
    pw, ph = width - left - right, height - top - bottom
    gmax = 1600

    def x(t):
        return left + (t - 20) / 50 * pw

    def y(g):
        return top + ph - g / gmax * ph

    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
           f'viewBox="0 0 {width} {height}" font-family="Liberation Sans, Arial, sans-serif">',
           f'<rect x="0" y="0" width="{width}" height="{height}" fill="#ffffff"/>']
    for g in range(0, gmax + 1, 200):
        out.append(f'<line x1="{left}" y1="{y(g):.1f}" x2="{left + pw}" y2="{y(g):.1f}" stroke="#d0d0d0" stroke-width="1"/>')
        out.append(f'<text x="{left - 8}" y="{y(g) + 5:.1f}" font-size="14" text-anchor="end">{g}</text>')
    for t in range(20, 71, 10):
        out.append(f'<line x1="{x(t):.1f}" y1="{top}" x2="{x(t):.1f}" y2="{top + ph}" stroke="#d0d0d0" stroke-width="1"/>')
        out.append(f'<text x="{x(t):.1f}" y="{top + ph + 20}" font-size="14" text-anchor="middle">{t}</text>')
    out.append(f'<rect x="{left}" y="{top}" width="{pw}" height="{ph}" fill="none" stroke="#000000" stroke-width="1.5"/>')
    out.append(f'<text x="{left + pw / 2}" y="{height - 12}" font-size="15" text-anchor="middle">Temperatura (°C)</text>')
    out.append(f'<text x="18" y="{top + ph / 2}" font-size="15" text-anchor="middle" '
               f'transform="rotate(-90 18 {top + ph / 2})">Solubilitat (g per litre d\'aigua)</text>')
    for s in range(3):
        pts = " ".join(f"{x(t):.1f},{y(sol.grams(s, t)):.1f}" for t in range(20, 71))
        out.append(f'<polyline points="{pts}" fill="none" stroke="{COLOURS[s]}" stroke-width="3"/>')
    # legend in the upper left corner of the plot
    for s, name in enumerate(sol.SALTS):
        ly = top + 22 + s * 22
        out.append(f'<line x1="{left + 14}" y1="{ly}" x2="{left + 44}" y2="{ly}" stroke="{COLOURS[s]}" stroke-width="3"/>')
        out.append(f'<text x="{left + 52}" y="{ly + 5}" font-size="14">{name}</text>')
    out.append("</svg>")
    return "\n".join(out)
