"""The English texts, gathered by domain."""

from dataclasses import dataclass, field

from . import jsonc
from .steps import AssetError

LOCALES = (
    "en-us", "en-gb", "fr-fr", "fr-ca", "es-es", "es-ar", "pt-br", "de-de",
    "it-it", "ru-ru", "ja-jp", "ko-kr", "zh-cn", "zh-tw", "zh-hk",
)  # fmt: skip
_SHARED_DOMAINS = ("common", "updater", "credits")


@dataclass
class Domain:
    """The texts of the tables "<locale>_<name>" in one bundle."""

    name: str
    bundle: str
    texts: dict = field(default_factory=dict)


def _bundle_of(name):
    shared = name in _SHARED_DOMAINS
    return f"included/localization_{name}_assets" if shared else f"{name}/localization_case"


class Strings:
    """Every domain. No key may be defined twice among the tables that can be loaded together."""

    def __init__(self):
        # Start-up asks for every shared table, even one without texts.
        self.domains = {name: Domain(name, _bundle_of(name)) for name in _SHARED_DOMAINS}
        self._definitions = {}

    def add_file(self, case, path):
        name = path.stem.partition("+")[0]
        if name not in _SHARED_DOMAINS and not (case and name == "case"):
            raise AssetError(f'{path}: "{name}" is not a domain of texts')
        texts = jsonc.load(path)
        if not isinstance(texts, dict) or not all(isinstance(t, str) for t in texts.values()):
            raise AssetError(f"{path}: must be one object of texts")
        self.add(case if name == "case" else name, texts, path)

    def has(self, name, key):
        """Whether the key has a text while the domain of that name is loaded."""
        return any(other in (name, "common") for other, _ in self._definitions.get(key, ()))

    def add(self, name, texts, source):
        """Adds texts to a shared domain, or to the domain of the case of that name."""
        shared = name in _SHARED_DOMAINS
        for key in texts:
            for other_name, other_source in self._definitions.get(key, ()):
                if shared or other_name == name or other_name in _SHARED_DOMAINS:
                    raise AssetError(f"{source}: {key} is also defined in {other_source}")
            self._definitions.setdefault(key, []).append((name, source))
        self.domains.setdefault(name, Domain(name, _bundle_of(name))).texts.update(texts)
